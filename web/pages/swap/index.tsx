import { PageHeading } from '../../frame/pages/PageHeading'

export default function SwapPage() {
  return <PageHeading title="Swap" />
}

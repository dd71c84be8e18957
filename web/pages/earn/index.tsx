import { PageHeading } from '../../frame/pages/PageHeading'

export default function EarnPage() {
  return <PageHeading title="Earn" />
}

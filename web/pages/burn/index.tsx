import { PageHeading } from '../../frame/pages/PageHeading'

export default function BurnPage() {
  return <PageHeading title="Burn" />
}

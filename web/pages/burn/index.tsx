import { PageHeading } from '../../shared/PageHeading'

export default function BurnPage() {
  return <PageHeading title="Burn" />
}

import { PageHeading } from '../../../../frame/pages/PageHeading'

export default function PairsPage() {
  return <PageHeading title="Pairs" />
}

import { PageHeading } from '../../../../shared/PageHeading'

export default function PairsPage() {
  return <PageHeading title="Pairs" />
}

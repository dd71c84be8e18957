import { PageHeading } from '../../../../shared/PageHeading'

export default function PairPage() {
  return <PageHeading title="Pair" />
}

import { PageHeading } from '../../../../frame/pages/PageHeading'

export default function PairPage() {
  return <PageHeading title="Pair" />
}

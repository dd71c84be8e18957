import { PageHeading } from '../../shared/PageHeading'

export default function PositionPage() {
  return <PageHeading title="Position" />
}

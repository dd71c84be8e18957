import { PageHeading } from '../../frame/pages/PageHeading'

export default function PositionPage() {
  return <PageHeading title="Position" />
}

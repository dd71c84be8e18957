import { PageHeading } from '../../shared/PageHeading'

export default function FarmHistoryPage() {
  return <PageHeading title="Farm History" />
}

import { PageHeading } from '../../frame/pages/PageHeading'

export default function FarmHistoryPage() {
  return <PageHeading title="Farm History" />
}

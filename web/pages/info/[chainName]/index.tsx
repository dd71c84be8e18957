import { PageHeading } from '../../../frame/pages/PageHeading'

export default function InfoPage() {
  return <PageHeading title="Info" />
}

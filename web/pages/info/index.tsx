import { PageHeading } from '../../shared/PageHeading'

export default function InfoPage() {
  return <PageHeading title="Info" />
}

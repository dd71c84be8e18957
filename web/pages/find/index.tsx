import { PageHeading } from '../../shared/PageHeading'

export default function ImportPoolPage() {
  return <PageHeading title="Import Pool" />
}

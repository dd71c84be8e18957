import { PageHeading } from '../../frame/pages/PageHeading'

export default function ImportPoolPage() {
  return <PageHeading title="Import Pool" />
}

import { PageHeading } from '../../frame/pages/PageHeading'

export default function ImportV1PoolPage() {
  return <PageHeading title="Import V1 Pool" />
}

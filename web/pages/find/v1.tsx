import { PageHeading } from '../../shared/PageHeading'

export default function ImportV1PoolPage() {
  return <PageHeading title="Import V1 Pool" />
}

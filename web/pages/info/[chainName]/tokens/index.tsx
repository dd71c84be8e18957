import { PageHeading } from '../../../../shared/PageHeading'

export default function TokensPage() {
  return <PageHeading title="Tokens" />
}

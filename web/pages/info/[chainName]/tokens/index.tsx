import { PageHeading } from '../../../../frame/pages/PageHeading'

export default function TokensPage() {
  return <PageHeading title="Tokens" />
}

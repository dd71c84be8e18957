import { PageHeading } from '../../shared/PageHeading'

export default function EarnPage() {
  return <PageHeading title="Earn" />
}

import { PageHeading } from '../shared/PageHeading'

export default function TopStatsPage() {
  return <PageHeading title="Top Stats" />
}

import { PageHeading } from '../frame/pages/PageHeading'

export default function TopStatsPage() {
  return <PageHeading title="Top Stats" />
}

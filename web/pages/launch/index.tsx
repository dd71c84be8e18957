import { PageHeading } from '../../shared/PageHeading'

export default function LaunchPage() {
  return <PageHeading title="Launch" />
}

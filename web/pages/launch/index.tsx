import { PageHeading } from '../../frame/pages/PageHeading'

export default function LaunchPage() {
  return <PageHeading title="Launch" />
}

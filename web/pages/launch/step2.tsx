import { PageHeading } from '../../frame/pages/PageHeading'

export default function LaunchStep2Page() {
  return <PageHeading title="Launch: Step 2" />
}

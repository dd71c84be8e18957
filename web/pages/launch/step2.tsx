import { PageHeading } from '../../shared/PageHeading'

export default function LaunchStep2Page() {
  return <PageHeading title="Launch: Step 2" />
}

import { PageHeading } from '../../shared/PageHeading'

export default function LaunchStep3Page() {
  return <PageHeading title="Launch: Step 3" />
}

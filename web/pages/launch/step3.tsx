import { PageHeading } from '../../frame/pages/PageHeading'

export default function LaunchStep3Page() {
  return <PageHeading title="Launch: Step 3" />
}

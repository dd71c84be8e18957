import { PageHeading } from '../../frame/pages/PageHeading'

export default function LaunchStep4Page() {
  return <PageHeading title="Launch: Step 4" />
}

import { PageHeading } from '../../shared/PageHeading'

export default function LaunchStep4Page() {
  return <PageHeading title="Launch: Step 4" />
}

import { PageHeading } from '../../shared/PageHeading'

export default function LaunchStep1Page() {
  return <PageHeading title="Launch: Step 1" />
}

import { SUPPORTED_CHAIN_IDS } from '../../frame/chains/supported'
import { Layout_Page } from '../../frame/shell/meta/Layout_Page'
import { LaunchLimitsCard } from '../../launch/step3/LaunchLimitsCard'

export default function LaunchStep3Page() {
  return (
    <Layout_Page>
      <LaunchLimitsCard />
    </Layout_Page>
  )
}

LaunchStep3Page.chains = SUPPORTED_CHAIN_IDS

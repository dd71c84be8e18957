import { SUPPORTED_CHAIN_IDS } from '../../frame/chains/supported'
import { Layout_Page } from '../../frame/shell/meta/Layout_Page'
import { LaunchControlCard } from '../../launch/step4/LaunchControlCard'

export default function LaunchStep4Page() {
  return (
    <Layout_Page>
      <LaunchControlCard />
    </Layout_Page>
  )
}

LaunchStep4Page.chains = SUPPORTED_CHAIN_IDS

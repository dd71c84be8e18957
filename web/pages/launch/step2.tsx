import { SUPPORTED_CHAIN_IDS } from '../../frame/chains/supported'
import { Layout_Page } from '../../frame/shell/meta/Layout_Page'
import { LaunchStep2 } from '../../launch/step2/LaunchStep2'

export default function LaunchStep2Page() {
  return (
    <Layout_Page>
      <LaunchStep2 />
    </Layout_Page>
  )
}

LaunchStep2Page.chains = SUPPORTED_CHAIN_IDS

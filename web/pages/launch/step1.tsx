import { SUPPORTED_CHAIN_IDS } from '../../frame/chains/supported'
import { Layout_Page } from '../../frame/shell/meta/Layout_Page'
import { LaunchStep1 } from '../../launch/step1/LaunchStep1'

export default function LaunchStep1Page() {
  return (
    <Layout_Page>
      <LaunchStep1 />
    </Layout_Page>
  )
}

LaunchStep1Page.chains = SUPPORTED_CHAIN_IDS

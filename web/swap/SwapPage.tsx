import { SUPPORTED_CHAIN_IDS } from '../frame/chains/supported'
import { Layout_Page } from '../frame/shell/meta/Layout_Page'
import { V3Swap } from './V3Swap'

/** "/" and "/swap": the swap form inside the page frame. */
export function SwapPage() {
  return (
    <Layout_Page>
      <V3Swap />
    </Layout_Page>
  )
}

SwapPage.chains = SUPPORTED_CHAIN_IDS

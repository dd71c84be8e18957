import { ChainId } from '../../frame/chains/chainId'
import { Layout_Page } from '../../frame/shell/meta/Layout_Page'
import { FarmsView } from './FarmsView'

/** "/earn" and "/earn/history": the same view, which reads the route. */
export function FarmsPage() {
  return (
    <Layout_Page>
      <h1 style={{ fontSize: '2rem', fontWeight: 700, marginTop: 26 }}>Farms</h1>
      <FarmsView />
    </Layout_Page>
  )
}

FarmsPage.chains = [ChainId.ETHEREUM]

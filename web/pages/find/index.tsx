import { Layout_Page } from '../../frame/shell/meta/Layout_Page'
import { PoolFinder } from '../../liquidity/find/PoolFinder'

export default function FindRoute() {
  return (
    <Layout_Page>
      <PoolFinder />
    </Layout_Page>
  )
}

import { Layout_Page } from '../../frame/shell/meta/Layout_Page'
import { V1Liquidity } from '../../liquidity/classic/ClassicPoolList'

export default function V1LiquidityPage() {
  return (
    <Layout_Page>
      <V1Liquidity title="V1 Liquidity (1% Fee)" info />
    </Layout_Page>
  )
}

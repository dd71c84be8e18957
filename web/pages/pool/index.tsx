import { Layout_Page } from '../../frame/shell/meta/Layout_Page'
import { PositionsList } from '../../liquidity/positions/PositionsList'

export default function LiquidityPage() {
  return (
    <Layout_Page>
      <PositionsList />
    </Layout_Page>
  )
}

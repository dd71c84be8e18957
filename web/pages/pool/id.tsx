import { Layout_Page } from '../../frame/shell/meta/Layout_Page'
import { PositionPage } from '../../liquidity/positions/PositionPage'

export default function PositionRoute() {
  return (
    <Layout_Page>
      <PositionPage />
    </Layout_Page>
  )
}

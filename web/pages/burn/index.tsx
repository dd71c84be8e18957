import { Layout_Page } from '../../frame/shell/meta/Layout_Page'
import { BurnDashboard } from '../../liquidity/burn/BurnDashboard'

export default function BurnPage() {
  return (
    <Layout_Page>
      <BurnDashboard />
    </Layout_Page>
  )
}

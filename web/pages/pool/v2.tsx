import { Layout_Page } from '../../frame/shell/meta/Layout_Page'
import { ClassicPoolList } from '../../liquidity/classic/ClassicPoolList'

export default function V2LiquidityPage() {
  return (
    <Layout_Page>
      <ClassicPoolList />
    </Layout_Page>
  )
}

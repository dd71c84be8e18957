import { Layout_Page } from '../../frame/shell/meta/Layout_Page'
import { V1Liquidity } from '../../liquidity/classic/ClassicPoolList'

export default function FindV1Page() {
  return (
    <Layout_Page>
      <V1Liquidity title="V1 Liquidity" info={false} />
    </Layout_Page>
  )
}

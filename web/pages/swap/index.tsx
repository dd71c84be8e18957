import { Layout_Page } from '../../frame/shell/meta/Layout_Page'
import { TokenApprovalCard } from '../../swap/TokenApprovalCard'

export default function SwapPage() {
  return (
    <Layout_Page>
      <h1 style={{ fontSize: '2rem', fontWeight: 700, marginTop: 26 }}>Swap</h1>
      <TokenApprovalCard />
    </Layout_Page>
  )
}

import { Layout_Page } from '../../frame/shell/meta/Layout_Page'
import { RemovePosition } from '../../liquidity/positions/RemovePosition'

export default function RemoveRoute() {
  return (
    <Layout_Page>
      <RemovePosition />
    </Layout_Page>
  )
}

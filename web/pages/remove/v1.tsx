import { Layout_Page } from '../../frame/shell/meta/Layout_Page'
import { ClassicRemove } from '../../liquidity/classic/ClassicRemove'

export default function RemoveV1Route() {
  return (
    <Layout_Page>
      <ClassicRemove kind="v1" />
    </Layout_Page>
  )
}

import { ClassicAddPage } from '../../liquidity/add/ClassicAddPage'

export default function AddV1LiquidityPage() {
  return <ClassicAddPage page="v1" />
}

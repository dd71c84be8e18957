import { ClassicAddPage } from '../../liquidity/add/ClassicAddPage'

export default function AddV2LiquidityPage() {
  return <ClassicAddPage page="v2" />
}

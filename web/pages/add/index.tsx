import { AddLiquidityV3Page } from '../../liquidity/add/AddLiquidityV3Page'

export default function AddLiquidityPage() {
  return <AddLiquidityV3Page />
}

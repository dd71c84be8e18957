import { IncreaseLiquidityPage } from '../../liquidity/increase/IncreaseLiquidityPage'

export default function IncreasePage() {
  return <IncreaseLiquidityPage />
}

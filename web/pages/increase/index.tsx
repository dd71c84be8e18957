import { PageHeading } from '../../shared/PageHeading'

export default function IncreaseLiquidityPage() {
  return <PageHeading title="Increase Liquidity" />
}

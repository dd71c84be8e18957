import { PageHeading } from '../../shared/PageHeading'

export default function LiquidityPage() {
  return <PageHeading title="Liquidity" />
}

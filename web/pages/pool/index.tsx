import { PageHeading } from '../../frame/pages/PageHeading'

export default function LiquidityPage() {
  return <PageHeading title="Liquidity" />
}

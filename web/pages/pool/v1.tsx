import { PageHeading } from '../../shared/PageHeading'

export default function V1LiquidityPage() {
  return <PageHeading title="V1 Liquidity" />
}

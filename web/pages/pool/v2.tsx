import { PageHeading } from '../../shared/PageHeading'

export default function V2LiquidityPage() {
  return <PageHeading title="V2 Liquidity" />
}

import { PageHeading } from '../../shared/PageHeading'

export default function RemoveV2LiquidityPage() {
  return <PageHeading title="Remove V2 Liquidity" />
}

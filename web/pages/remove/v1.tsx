import { PageHeading } from '../../shared/PageHeading'

export default function RemoveV1LiquidityPage() {
  return <PageHeading title="Remove V1 Liquidity" />
}

import { PageHeading } from '../../frame/pages/PageHeading'

export default function RemoveV2LiquidityPage() {
  return <PageHeading title="Remove V2 Liquidity" />
}

import { PageHeading } from '../../frame/pages/PageHeading'

export default function RemoveV1LiquidityPage() {
  return <PageHeading title="Remove V1 Liquidity" />
}

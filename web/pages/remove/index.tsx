import { PageHeading } from '../../frame/pages/PageHeading'

export default function RemoveLiquidityPage() {
  return <PageHeading title="Remove Liquidity" />
}

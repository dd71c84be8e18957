import { PageHeading } from '../../shared/PageHeading'

export default function RemoveLiquidityPage() {
  return <PageHeading title="Remove Liquidity" />
}

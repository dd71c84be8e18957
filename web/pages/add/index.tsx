import { PageHeading } from '../../shared/PageHeading'

export default function AddLiquidityPage() {
  return <PageHeading title="Add Liquidity" />
}

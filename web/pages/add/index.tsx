import { PageHeading } from '../../frame/pages/PageHeading'

export default function AddLiquidityPage() {
  return <PageHeading title="Add Liquidity" />
}

import { PageHeading } from '../../frame/pages/PageHeading'

export default function AddV2LiquidityPage() {
  return <PageHeading title="Add V2 Liquidity" />
}

import { PageHeading } from '../../shared/PageHeading'

export default function AddV2LiquidityPage() {
  return <PageHeading title="Add V2 Liquidity" />
}

import { PageHeading } from '../../shared/PageHeading'

export default function AddV1LiquidityPage() {
  return <PageHeading title="Add V1 Liquidity" />
}

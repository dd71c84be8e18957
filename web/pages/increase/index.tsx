import { PageHeading } from '../../frame/pages/PageHeading'

export default function IncreaseLiquidityPage() {
  return <PageHeading title="Increase Liquidity" />
}

import { PageHeading } from '../../frame/pages/PageHeading'

export default function V1LiquidityPage() {
  return <PageHeading title="V1 Liquidity" />
}

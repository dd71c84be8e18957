import { PageHeading } from '../../frame/pages/PageHeading'

export default function V2LiquidityPage() {
  return <PageHeading title="V2 Liquidity" />
}

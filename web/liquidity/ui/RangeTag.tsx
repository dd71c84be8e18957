import { INACTIVE_TOOLTIP, rangeTag } from '../positions/positionDisplay'
import { Tag } from './LiquidityCard'

const COLOURS = { Closed: '#aaa', Inactive: '#ffb237', Active: '#31d0aa' } as const

export function RangeTag({ liquidity, tick, tickLower, tickUpper }: { liquidity: bigint; tick: number | undefined; tickLower: number; tickUpper: number }) {
  const text = rangeTag(liquidity, tick, tickLower, tickUpper)
  return (
    <Tag data-testid="range-tag" style={{ color: COLOURS[text] }} title={text === 'Inactive' ? INACTIVE_TOOLTIP : undefined}>
      {text}
    </Tag>
  )
}

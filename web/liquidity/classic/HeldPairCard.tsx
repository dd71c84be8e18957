import { Tokens_useToken } from '../../frame/tokens/hooks'
import type { ClassicKind } from '../../shared/liquidity-forms/core/classicLiquidity'
import { LoadingDots } from '../ui/LiquidityCard'
import { ClassicPositionCard } from './ClassicPositionCard'

/** A position card for a pair known only by its token addresses. */
export function HeldPairCard({ kind, token0, token1 }: { kind: ClassicKind; token0: string; token1: string }) {
  const a = Tokens_useToken(token0)
  const b = Tokens_useToken(token1)
  if (!a || !b) return <LoadingDots />
  return <ClassicPositionCard kind={kind} tokenA={a} tokenB={b} />
}

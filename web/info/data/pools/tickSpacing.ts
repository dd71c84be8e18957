const TICK_SPACING_BY_FEE_TIER: Readonly<Record<number, number>> = { 100: 1, 500: 10, 2500: 50, 10000: 200 }

export class UnknownFeeTierError extends Error {
  public constructor(feeTier: number) {
    super(`Tick spacing for fee tier ${feeTier} undefined.`)
    this.name = 'UnknownFeeTierError'
  }
}

export function tickSpacingOf(feeTier: number): number {
  const spacing = TICK_SPACING_BY_FEE_TIER[feeTier]
  if (spacing === undefined) throw new UnknownFeeTierError(feeTier)
  return spacing
}

/** The one message every failed precondition of the exchange math carries; the code names the check for readers only. */
export const INVARIANT_MESSAGE = 'Invariant failed'

export function invariant(condition: unknown, _code?: string): asserts condition {
  if (!condition) throw new Error(INVARIANT_MESSAGE)
}

/** A classic pair cannot quote because a reserve is empty or would be drained. */
export class InsufficientReservesError extends Error {
  public readonly isInsufficientReservesError = true as const
  public constructor() {
    super()
    // set explicitly: minifiers rename classes, callers read the name
    this.name = 'InsufficientReservesError'
  }
}

/** The amount given to a classic pair is too small to yield anything. */
export class InsufficientInputAmountError extends Error {
  public readonly isInsufficientInputAmountError = true as const
  public constructor() {
    super()
    this.name = 'InsufficientInputAmountError'
  }
}

/** A per-chain deployment value the computation needs was not supplied for this deployment. */
export class ChainSettingMissingError extends Error {
  public constructor(
    public readonly chainId: number,
    public readonly setting: string,
  ) {
    super(`Chain ${chainId} has no "${setting}" deployment setting`)
    this.name = 'ChainSettingMissingError'
  }
}

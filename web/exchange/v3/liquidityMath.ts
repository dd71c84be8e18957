import { MaxUint128 } from '../constants'
import { invariant } from '../errors'

export abstract class LiquidityMath {
  /** Adds a signed delta to an unsigned 128-bit liquidity; under- or overflow reverts on chain. */
  public static addDelta(x: bigint, y: bigint): bigint {
    const z = x + y
    invariant(z >= 0n, y < 0n ? 'LS' : 'LA')
    invariant(z <= MaxUint128, 'LA')
    return z
  }
}

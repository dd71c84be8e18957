import { BigintIsh } from '../constants'
import { invariant } from '../errors'
import { MAX_TICK, MIN_TICK } from './internalConstants'

export interface TickConstructorArgs {
  index: number
  liquidityGross: BigintIsh
  liquidityNet: BigintIsh
}

/** An initialised tick: total liquidity referencing it and the net change when crossed upward. */
export class Tick {
  public readonly index: number
  public readonly liquidityGross: bigint
  public readonly liquidityNet: bigint

  public constructor({ index, liquidityGross, liquidityNet }: TickConstructorArgs) {
    invariant(Number.isInteger(index) && index >= MIN_TICK && index <= MAX_TICK, 'TICK')
    this.index = index
    this.liquidityGross = BigInt(liquidityGross)
    this.liquidityNet = BigInt(liquidityNet)
  }
}

import { BigintIsh } from '../constants'
import { Tick, TickConstructorArgs } from './tick'
import { TickList } from './tickList'

/** Answers may be immediate or asynchronous (a provider may read the chain). */
export interface TickDataProvider {
  getTick(tick: number): { liquidityNet: BigintIsh } | Promise<{ liquidityNet: BigintIsh }>
  nextInitializedTickWithinOneWord(tick: number, lte: boolean, tickSpacing: number): [number, boolean] | Promise<[number, boolean]>
}

/** For pools whose ticks are unknown: any swap simulation fails at its first step. */
export class NoTickDataProvider implements TickDataProvider {
  private static readonly ERROR_MESSAGE = 'No tick data provider was given'

  public getTick(_tick: number): never {
    throw new Error(NoTickDataProvider.ERROR_MESSAGE)
  }

  public nextInitializedTickWithinOneWord(_tick: number, _lte: boolean, _tickSpacing: number): never {
    throw new Error(NoTickDataProvider.ERROR_MESSAGE)
  }
}

/** Ticks known in full, from a list sorted by index (validated once here). */
export class TickListDataProvider implements TickDataProvider {
  public readonly ticks: readonly Tick[]

  public constructor(ticks: ReadonlyArray<Tick | TickConstructorArgs>, tickSpacing: number) {
    const ticksMapped = ticks.map((t) => (t instanceof Tick ? t : new Tick(t)))
    TickList.validateList(ticksMapped, tickSpacing)
    this.ticks = ticksMapped
  }

  public getTick(tick: number): Tick {
    return TickList.getTick(this.ticks, tick)
  }

  public nextInitializedTickWithinOneWord(tick: number, lte: boolean, tickSpacing: number): [number, boolean] {
    return TickList.nextInitializedTickWithinOneWord(this.ticks, tick, lte, tickSpacing)
  }
}

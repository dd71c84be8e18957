import { invariant } from '../errors'
import type { Tick } from './tick'

type IndexedTick = Pick<Tick, 'index' | 'liquidityNet'>

/** Searches over a list of initialised ticks sorted by index. */
export abstract class TickList {
  public static validateList(ticks: readonly IndexedTick[], tickSpacing: number): void {
    invariant(tickSpacing > 0, 'TICK_SPACING_NONZERO')
    let net = 0n
    for (let i = 0; i < ticks.length; i++) {
      invariant(ticks[i].index % tickSpacing === 0, 'TICK_SPACING')
      invariant(i === 0 || ticks[i - 1].index <= ticks[i].index, 'SORTED')
      net += ticks[i].liquidityNet
    }
    invariant(net === 0n, 'ZERO_NET')
  }

  public static isBelowSmallest(ticks: readonly IndexedTick[], tick: number): boolean {
    invariant(ticks.length > 0, 'LENGTH')
    return tick < ticks[0].index
  }

  public static isAtOrAboveLargest(ticks: readonly IndexedTick[], tick: number): boolean {
    invariant(ticks.length > 0, 'LENGTH')
    return tick >= ticks[ticks.length - 1].index
  }

  public static getTick<T extends IndexedTick>(ticks: readonly T[], index: number): T {
    const tick = ticks[TickList.binarySearch(ticks, index)]
    invariant(tick.index === index, 'NOT_CONTAINED')
    return tick
  }

  /** Position of the largest index at or below `tick`. */
  public static binarySearch(ticks: readonly IndexedTick[], tick: number): number {
    invariant(!TickList.isBelowSmallest(ticks, tick), 'BELOW_SMALLEST')
    let l = 0
    let r = ticks.length - 1
    for (;;) {
      const i = (l + r) >> 1
      if (ticks[i].index <= tick && (i === ticks.length - 1 || ticks[i + 1].index > tick)) return i
      if (ticks[i].index < tick) l = i + 1
      else r = i - 1
    }
  }

  public static nextInitializedTick<T extends IndexedTick>(ticks: readonly T[], tick: number, lte: boolean): T {
    if (lte) {
      invariant(!TickList.isBelowSmallest(ticks, tick), 'BELOW_SMALLEST')
      if (TickList.isAtOrAboveLargest(ticks, tick)) return ticks[ticks.length - 1]
      return ticks[TickList.binarySearch(ticks, tick)]
    }
    invariant(!TickList.isAtOrAboveLargest(ticks, tick), 'AT_OR_ABOVE_LARGEST')
    if (TickList.isBelowSmallest(ticks, tick)) return ticks[0]
    return ticks[TickList.binarySearch(ticks, tick) + 1]
  }

  /** The next initialised tick within the 256-tick bitmap word the pool contract would search. */
  public static nextInitializedTickWithinOneWord(ticks: readonly IndexedTick[], tick: number, lte: boolean, tickSpacing: number): [number, boolean] {
    const compressed = Math.floor(tick / tickSpacing)
    if (lte) {
      const minimum = ((compressed >> 8) << 8) * tickSpacing
      if (TickList.isBelowSmallest(ticks, tick)) return [minimum, false]
      const index = TickList.nextInitializedTick(ticks, tick, lte).index
      const next = Math.max(minimum, index)
      return [next, next === index]
    }
    const maximum = ((((compressed + 1) >> 8) + 1) * 256 - 1) * tickSpacing
    if (TickList.isAtOrAboveLargest(ticks, tick)) return [maximum, false]
    const index = TickList.nextInitializedTick(ticks, tick, lte).index
    const next = Math.min(maximum, index)
    return [next, next === index]
  }

  /**
   * Initialised ticks between two ticks. A tick below the smallest counts as
   * position −1 (before the list) rather than failing, so that a swap leaving
   * the listed range still gets a count.
   */
  public static countInitializedTicksCrossed(ticks: readonly IndexedTick[], tickA: number, tickB: number): number {
    if (tickA === tickB || ticks.length === 0) return 0
    const position = (t: number) => (TickList.isBelowSmallest(ticks, t) ? -1 : TickList.binarySearch(ticks, t))
    return Math.abs(position(tickA) - position(tickB))
  }
}

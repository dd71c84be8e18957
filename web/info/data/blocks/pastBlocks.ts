import { nowSeconds, minimumBlockOf, type InfoSource } from '../source'
import { getDeltaTimestamps } from './deltaTimestamps'
import { getBlocksFromTimestamps, type Block } from './getBlocksFromTimestamps'

/**
 * The usable block of each timestamp, in the order of the timestamps. Matching by
 * timestamp (not by position) keeps "one day ago" from shifting onto another period when
 * an earlier look-up found nothing; blocks below the minimum count as missing.
 */
export function usableBlocks(blocks: readonly Block[], timestamps: readonly number[], minimumBlock: number): (number | undefined)[] {
  const byTimestamp = new Map(blocks.map((b) => [b.timestamp, b.number]))
  return timestamps.map((t) => {
    const number = byTimestamp.get(t)
    return number !== undefined && number >= minimumBlock ? number : undefined
  })
}

type Lookups = Map<string, Promise<(number | undefined)[]>>
const lookups = new WeakMap<InfoSource, Lookups>()
/** Reference times move on by the minute, so only the latest few sets are worth keeping. */
const KEPT_LOOKUPS = 8

/**
 * Looks up and filters the blocks of the timestamps; a failed look-up leaves every past
 * state missing. Readers of the same timestamps share one look-up per source (the overview's
 * figures and both its tables ask at once); a failed one is not kept, so the next reader asks again.
 */
export function fetchPastBlocks(source: InfoSource, timestamps: readonly number[]): Promise<(number | undefined)[]> {
  let bySource = lookups.get(source)
  if (!bySource) lookups.set(source, (bySource = new Map()))
  const known = bySource
  const key = timestamps.join(',')
  const pending = known.get(key)
  if (pending) return pending
  const lookup = getBlocksFromTimestamps(source, timestamps).then((blocks) => {
    if (!blocks) known.delete(key)
    return usableBlocks(blocks ?? [], timestamps, minimumBlockOf(source))
  })
  known.set(key, lookup)
  if (known.size > KEPT_LOOKUPS) known.delete(known.keys().next().value!)
  return lookup
}

/** The blocks of one day, two days and one week ago: the past states every figure compares with. */
export function fetchReferenceBlocks(source: InfoSource): Promise<(number | undefined)[]> {
  const [oneDay, twoDays, oneWeek] = getDeltaTimestamps(nowSeconds(source))
  return fetchPastBlocks(source, [oneDay, twoDays, oneWeek])
}

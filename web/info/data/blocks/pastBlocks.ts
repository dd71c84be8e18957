import { minimumBlockOf, type InfoSource } from '../source'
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

/** Looks up and filters the blocks of the timestamps; a failed look-up leaves every past state missing. */
export async function fetchPastBlocks(source: InfoSource, timestamps: readonly number[]): Promise<(number | undefined)[]> {
  const blocks = (await getBlocksFromTimestamps(source, timestamps)) ?? []
  return usableBlocks(blocks, timestamps, minimumBlockOf(source))
}

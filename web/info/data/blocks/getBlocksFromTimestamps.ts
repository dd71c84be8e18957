import { INFO_CHAIN_NAME } from '../constants'
import { decimal, integer, list, record } from '../graphql/answer'
import { gqlInteger } from '../graphql/literals'
import { multiQuery } from '../graphql/multiQuery'
import { logFailure, timeoutOf, type InfoSource } from '../source'

export interface Block {
  timestamp: number
  number: number
}

/** A timestamp maps to the latest block in the ten minutes after it. */
const LOOKUP_SPAN_SECONDS = 600

export const blockSubquery = (timestamp: number): string =>
  `t${gqlInteger(timestamp)}: blocks(first: 1, orderBy: timestamp, orderDirection: desc, where: { timestamp_gt: ${gqlInteger(timestamp)}, timestamp_lt: ${gqlInteger(
    timestamp + LOOKUP_SPAN_SECONDS,
  )} }) { number }`

export const blocksQuery = (subqueries: string[]): string => `query blocks {\n${subqueries.join('\n')}\n}`

/** Turns the aliased answers into blocks; an alias with an empty list is a timestamp without a block. */
export function parseBlocks(answer: Record<string, unknown>): Block[] {
  const blocks: Block[] = []
  for (const [alias, value] of Object.entries(answer)) {
    if (!/^t\d+$/.test(alias)) continue
    const found = list(value, alias)
    if (found.length === 0) continue
    blocks.push({ timestamp: integer(alias.slice(1), alias), number: integer(decimal(record(found[0], alias).number, alias), alias) })
  }
  return blocks
}

/**
 * The blocks of the given timestamps, sorted by number. Undefined when the look-up fails;
 * timestamps without a block are left out.
 */
export async function getBlocksFromTimestamps(
  source: InfoSource,
  timestamps: readonly number[],
  order: 'asc' | 'desc' = 'desc',
  batchSize = 500,
  chainName: string = INFO_CHAIN_NAME,
): Promise<Block[] | undefined> {
  if (chainName !== INFO_CHAIN_NAME) return undefined
  if (timestamps.length === 0) return []
  const answer = await multiQuery(blocksQuery, timestamps.map(blockSubquery), source.blocksSubgraphUrl, {
    fetch: source.fetch,
    batchSize,
    timeoutMs: timeoutOf(source),
    log: (message, error) => logFailure(source, message, error),
  })
  if (!answer) return undefined
  try {
    const blocks = parseBlocks(answer)
    return blocks.sort((a, b) => (order === 'asc' ? a.number - b.number : b.number - a.number))
  } catch (error) {
    logFailure(source, 'Failed to fetch info data', error)
    return undefined
  }
}

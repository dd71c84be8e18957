import { fetchNativePriceFallback } from '../dexscreener/nativePrice'
import { decimal, list, record } from '../graphql/answer'
import { gqlBlockArgument } from '../graphql/literals'
import { subgraphQuery } from '../graphql/subgraph'
import { logFailure, type InfoSource } from '../source'

export interface NativePrices {
  current: number
  oneDay: number
  twoDay: number
  oneWeek: number
}

const ALIASES = ['oneDay', 'twoDay', 'oneWeek'] as const

/** Past prices whose block is missing are not asked for; they fall back to the current price. */
export function nativePricesQuery(blocks: readonly (number | undefined)[]): string {
  const past = ALIASES.flatMap((alias, i) => {
    const block = blocks[i]
    return block === undefined ? [] : [`  ${alias}: bundles(first: 1${gqlBlockArgument(block)}) {\n    ethPriceUSD\n  }`]
  })
  return `query prices {\n  current: bundles(first: 1) {\n    ethPriceUSD\n  }\n${past.join('\n')}\n}`
}

const priceOf = (data: Record<string, unknown>, alias: string): number | undefined => {
  if (data[alias] === undefined || data[alias] === null) return undefined
  const bundles = list(data[alias], alias)
  if (bundles.length === 0) return undefined
  const price = decimal(record(bundles[0], alias).ethPriceUSD, `${alias} ethPriceUSD`)
  return price === 0 ? undefined : price
}

/** Current and past native prices; a past one missing takes the current one, the current one missing the fallback. */
export function parseNativePrices(data: Record<string, unknown>, fallback: number | undefined): NativePrices | undefined {
  const current = priceOf(data, 'current') ?? fallback
  if (current === undefined) return undefined
  return {
    current,
    oneDay: priceOf(data, 'oneDay') ?? current,
    twoDay: priceOf(data, 'twoDay') ?? current,
    oneWeek: priceOf(data, 'oneWeek') ?? current,
  }
}

export async function fetchNativePrices(source: InfoSource, blocks: readonly (number | undefined)[]): Promise<NativePrices> {
  try {
    const data = await subgraphQuery(source, nativePricesQuery(blocks))
    const prices = parseNativePrices(data, undefined)
    if (prices) return prices
    return parseNativePrices(data, await fetchNativePriceFallback(source))!
  } catch (error) {
    logFailure(source, 'Failed to fetch native prices', error)
    const fallback = await fetchNativePriceFallback(source)
    return { current: fallback, oneDay: fallback, twoDay: fallback, oneWeek: fallback }
  }
}

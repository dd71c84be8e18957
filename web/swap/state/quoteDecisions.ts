import { Field } from '../../exchange'

/** Local-storage switches of route finding; each is on unless stored as off. */
export const ROUTING_PREFERENCE_KEYS = {
  v2Swap: 'ruv:useV2Swap',
  v3Swap: 'ruv:useV3Swap',
  stableSwap: 'ruv:useStableSwap',
  splitRouting: 'ruv:useSplitRouting',
  v1Swap: 'ruv:useV1Swap',
} as const

/** A stored flag: only a stored false (as JSON) turns it off; unreadable text keeps the default. */
export function readPreference(stored: string | null | undefined): boolean {
  if (stored == null) return true
  try {
    return JSON.parse(stored) !== false
  } catch {
    return true
  }
}

/** The V1 direct quote is asked for only when route finding has nothing for an input-side amount. */
export function v1QuoteEnabled(args: { v2Swap: boolean; independentField: Field; hasAmount: boolean; hasOutputCurrency: boolean; hasTrade: boolean }): boolean {
  return args.v2Swap && args.independentField === Field.INPUT && args.hasAmount && args.hasOutputCurrency && !args.hasTrade
}

/** Loading: either source loads, or text is typed while neither a trade nor an error exists yet. */
export function quoteLoading(args: { tradeLoading: boolean; v1Loading: boolean; typedValue: string; hasTrade: boolean; hasError: boolean }): boolean {
  return args.tradeLoading || args.v1Loading || (args.typedValue !== '' && !args.hasTrade && !args.hasError)
}

import type { DexScreenerPair } from './pairs'

export interface FormattedPairStats {
  /** Undefined when the API gave no usable price; the page shows "-". */
  price: string | undefined
  change24h: number
  volume24h: string
  liquidity: string
  fdv?: string
}

const finite = (value: unknown): number | undefined => {
  const n = typeof value === 'number' ? value : typeof value === 'string' && value.trim() !== '' ? Number(value) : NaN
  return Number.isFinite(n) ? n : undefined
}

const wholeDollars = new Intl.NumberFormat('en-US', { maximumFractionDigits: 0 })

export function formatUsdPrice(price: number): string {
  if (price < 0.01) return `$${price.toExponential(2)}`
  if (price < 1) return `$${price.toFixed(4)}`
  return `$${price.toFixed(2)}`
}

export const formatWholeDollars = (value: number): string => `$${wholeDollars.format(value)}`

export function formatDexScreenerPrice(pair: DexScreenerPair): FormattedPairStats {
  const price = finite(pair.priceUsd)
  const fdv = finite(pair.fdv)
  return {
    price: price === undefined ? undefined : formatUsdPrice(price),
    change24h: finite(pair.priceChange?.h24) ?? 0,
    volume24h: formatWholeDollars(finite(pair.volume?.h24) ?? 0),
    liquidity: formatWholeDollars(finite(pair.liquidity?.usd) ?? 0),
    ...(fdv === undefined ? {} : { fdv: formatWholeDollars(fdv) }),
  }
}

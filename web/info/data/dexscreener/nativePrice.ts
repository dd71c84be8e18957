import { logFailure, type InfoSource } from '../source'
import { fetchVelkorPairStats } from './pairs'

/** The pair's dollar price as a number; 0 when it is missing or not a finite number. */
export function priceUsdOf(pair: { priceUsd?: unknown } | undefined): number {
  const value = pair?.priceUsd
  const n = typeof value === 'number' ? value : typeof value === 'string' && value.trim() !== '' ? Number(value) : NaN
  return Number.isFinite(n) ? n : 0
}

/** The native token's dollar price from the wrapped native / USDC pair statistics; 0 when unavailable. */
export async function fetchNativePriceFallback(source: InfoSource): Promise<number> {
  try {
    return priceUsdOf(await fetchVelkorPairStats(source, source.wrappedNativeAddress, source.usdcAddress))
  } catch (error) {
    logFailure(source, 'Error fetching DexScreener price:', error)
    return 0
  }
}

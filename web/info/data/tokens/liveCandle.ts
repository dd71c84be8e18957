import type { PriceCandle } from './tokenPriceData'

/**
 * The candles with one more for the present: it opens at the last close and closes at the
 * current price. Its high and low span both, so a falling price still gives a well-formed
 * candle (high never below low).
 */
export function appendLiveCandle(candles: readonly PriceCandle[], nowSeconds: number, priceUSD: number): PriceCandle[] {
  const last = candles[candles.length - 1]
  if (!last || !Number.isFinite(priceUSD)) return [...candles]
  return [...candles, { time: nowSeconds, open: last.close, close: priceUSD, high: Math.max(last.close, priceUSD), low: Math.min(last.close, priceUSD) }]
}

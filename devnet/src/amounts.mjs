// Exact integer helpers for turning dollar figures and prices into raw token
// amounts, pool prices and ticks.
import { parseUnits } from 'viem';

const PRICE_SCALE = 18;

/** Raw units of a token worth `usd` dollars at the token's dollar price. */
export function amountForUsd(token, usd) {
  const price = parseUnits(token.usd, PRICE_SCALE);
  if (price <= 0n) throw new Error(`token ${token.key} has no price`);
  return (parseUnits(String(usd), PRICE_SCALE) * 10n ** BigInt(token.decimals)) / price;
}

/** Integer square root (floor). */
export function isqrt(n) {
  if (n < 0n) throw new Error('square root of a negative number');
  if (n < 2n) return n;
  let x = n;
  let y = (x + 1n) >> 1n;
  while (y < x) {
    x = y;
    y = (x + n / x) >> 1n;
  }
  return x;
}

/** Q64.96 square-root price of a pool holding `amount1` per `amount0` (raw units). */
export function sqrtPriceX96(amount0, amount1) {
  if (amount0 <= 0n || amount1 <= 0n) throw new Error('pool price needs two positive amounts');
  return isqrt((amount1 << 192n) / amount0);
}

export const MIN_TICK = -887272;
export const MAX_TICK = 887272;

/** Tick whose price is nearest below `price` (raw token1 per raw token0), rounded down to `spacing`. */
export function tickAtPrice(price, spacing) {
  const tick = Math.floor(Math.log(price) / Math.log(1.0001));
  return Math.floor(tick / spacing) * spacing;
}

/** The widest range a pool of this spacing allows. */
export function fullRange(spacing) {
  return {
    tickLower: Math.ceil(MIN_TICK / spacing) * spacing,
    tickUpper: Math.floor(MAX_TICK / spacing) * spacing,
  };
}

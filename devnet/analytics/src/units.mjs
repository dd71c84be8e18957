// Conversions between the chain's raw integers and the decimal figures the
// service answers with.
import { formatUnits } from 'viem';

const Q96 = 2 ** 96;

/** Exact decimal text of a raw amount. */
export const toDecimal = (raw, decimals) => formatUnits(raw, decimals);

/** A raw amount as a number of whole tokens (for dollar arithmetic only). */
export const toNumber = (raw, decimals) => Number(formatUnits(raw, decimals));

/** Price of token0 in token1 (whole units) at a square-root price. */
export function priceFromSqrt(sqrtPriceX96, decimals0, decimals1) {
  const root = Number(sqrtPriceX96) / Q96;
  return root * root * 10 ** (decimals0 - decimals1);
}

/** Price of token0 in token1 (whole units) at a tick. */
export function priceAtTick(tick, decimals0, decimals1) {
  return 1.0001 ** tick * 10 ** (decimals0 - decimals1);
}

/** A price as decimal text; 0 for anything not finite (an empty side). */
export const priceText = (p) => (Number.isFinite(p) ? String(p) : '0');

export const abs = (x) => (x < 0n ? -x : x);

export const DAY = 86_400;
export const HOUR = 3_600;

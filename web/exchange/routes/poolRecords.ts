import { onChainSettingsChange } from '../chainSettings'
import { Pair } from '../classic/pair'
import type { Currency } from '../currency/baseCurrency'
import type { Token } from '../currency/token'
import { Price } from '../fractions/price'
import { getSwapOutput } from '../stable/stableSwap'
import { Pool } from '../v3/pool'
import { tryParseAmount } from './format'
import { PoolRecord, PoolType, StablePool, V2Pool, V3Pool } from './types'

export function isV2Pool(pool: PoolRecord): pool is V2Pool {
  return pool?.type === PoolType.V2
}

export function isV3Pool(pool: PoolRecord): pool is V3Pool {
  return pool?.type === PoolType.V3
}

/** Only a record with two or more balances is a usable stable pool. */
export function isStablePool(pool: PoolRecord): pool is StablePool {
  return pool?.type === PoolType.STABLE && Array.isArray(pool.balances) && pool.balances.length >= 2
}

function sameToken(candidate: Currency, token: Token): boolean {
  return candidate.equals(token) || (candidate.isToken && (candidate as Token).address.toLowerCase() === token.address.toLowerCase())
}

export function involvesCurrency(pool: PoolRecord, currency: Currency): boolean {
  const token = currency.wrapped
  if (isV2Pool(pool)) return sameToken(pool.reserve0.currency, token) || sameToken(pool.reserve1.currency, token)
  if (isV3Pool(pool)) return sameToken(pool.token0, token) || sameToken(pool.token1, token)
  if (isStablePool(pool)) return pool.balances.some((b) => sameToken(b.currency, token))
  return false
}

/** The pool's other currency (stable pools: of their first two balances). */
export function getOutputCurrency(pool: PoolRecord, currency: Currency): Currency {
  if (isV2Pool(pool)) return pool.reserve0.currency.equals(currency) ? pool.reserve1.currency : pool.reserve0.currency
  if (isV3Pool(pool)) return pool.token0.equals(currency) ? pool.token1 : pool.token0
  if (isStablePool(pool)) return pool.balances[0].currency.equals(currency) ? pool.balances[1].currency : pool.balances[0].currency
  throw new Error('Cannot get output currency by invalid pool')
}

export function getTokenPrice(pool: PoolRecord, base: Currency, quote: Currency): Price<Currency, Currency> {
  if (isV3Pool(pool)) {
    const { token0, token1, fee, sqrtRatioX96, liquidity, tick } = pool
    return new Pool(token0.wrapped, token1.wrapped, fee, sqrtRatioX96, liquidity, tick).priceOf(base.wrapped)
  }
  if (isV2Pool(pool)) return new Pair(pool.reserve0.wrapped, pool.reserve1.wrapped).priceOf(base.wrapped)
  if (isStablePool(pool)) {
    const unit = tryParseAmount('1', base)
    if (!unit) throw new Error(`Cannot parse amount for ${base.symbol}`)
    const out = getSwapOutput({ amplifier: pool.amplifier, balances: pool.balances, fee: pool.fee, outputCurrency: quote, amount: unit })
    return new Price(base, quote, unit.quotient, out.quotient)
  }
  return new Price(base, quote, 1n, 0n)
}

/**
 * The pool's identity: V3 and stable records carry their address; a V2
 * record's is derived from its two tokens (memoised per pair). Records of the
 * same two tokens in different fee tiers are different pools, so V3 records
 * are never memoised by tokens alone.
 */
export function getPoolAddress(pool: PoolRecord): string {
  if (isV3Pool(pool) || isStablePool(pool)) return pool.address
  if (isV2Pool(pool)) return getV2PairAddress(pool.reserve0.currency.wrapped, pool.reserve1.currency.wrapped)
  return ''
}

const pairAddressMemo = new Map<string, `0x${string}`>()
onChainSettingsChange(() => pairAddressMemo.clear())

function getClassicPairAddress(tokenA: Token, tokenB: Token, isV2: boolean): `0x${string}` {
  const key = `${tokenA.chainId}_${tokenA.address}_${tokenB.address}_${isV2 ? 'v2' : 'v1'}`
  let address = pairAddressMemo.get(key)
  if (address === undefined) {
    address = Pair.getAddress(tokenA, tokenB, isV2)
    pairAddressMemo.set(key, address)
  }
  return address
}

export function getV2PairAddress(tokenA: Token, tokenB: Token): `0x${string}` {
  return getClassicPairAddress(tokenA, tokenB, true)
}

export function getV1PairAddress(tokenA: Token, tokenB: Token): `0x${string}` {
  return getClassicPairAddress(tokenA, tokenB, false)
}

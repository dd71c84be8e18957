import { beforeEach, describe, expect, test } from 'vitest'
import { TickMath, encodeSqrtRatioX96 } from '../../exchange'
import { DEX, PLS, USDC, WPLS } from '../testing/currencies'
import { PoolState } from './lookupState'
import { PoolCache } from './poolCache'
import { lookupTokens, pairLookupResult, poolAddressOf, poolLookupResult, poolLookupTokens } from './poolLookups'

const DONE = { valid: true, loading: false }
const LOADING = { valid: true, loading: true }
const INVALID = { valid: false, loading: false }
const DEPLOYER = '0x3333333333333333333333333333333333333333'

beforeEach(() => PoolCache.clear())

describe('lookup tokens', () => {
  test.each([
    { what: 'native and its wrapped token are one token', a: PLS, b: WPLS, ok: false },
    { what: 'a missing member', a: DEX, b: undefined, ok: false },
    { what: 'two tokens, sorted whatever the order', a: USDC, b: DEX, ok: true },
    { what: 'native stands for its wrapped token', a: PLS, b: DEX, ok: true },
  ])('$what', ({ a, b, ok }) => {
    const tokens = lookupTokens(a, b)
    expect(Boolean(tokens)).toBe(ok)
    if (tokens) expect(tokens[0].sortsBefore(tokens[1])).toBe(true)
  })

  test('a pool lookup needs a fee', () => {
    expect(poolLookupTokens([DEX, USDC, undefined])).toBeUndefined()
    expect(poolLookupTokens([DEX, USDC, 500])?.[2]).toBe(500)
  })
})

describe('pool lookups from the decoded reads', () => {
  const tokens = poolLookupTokens([USDC, DEX, 2500])!
  const sqrtPriceX96 = encodeSqrtRatioX96(1n, 4n)
  const tick = TickMath.getTickAtSqrtRatio(sqrtPriceX96)
  // slot0 decodes as (sqrtPriceX96, tick, observationIndex, cardinality, cardinalityNext, feeProtocol, unlocked)
  const slot0 = [sqrtPriceX96, tick, 3, 7, 9, 0x4444, true] as const

  test('an existing pool takes price, tick and protocol fee from slot0 and liquidity from its own read', () => {
    const address = poolAddressOf(tokens, DEPLOYER)
    const [state, pool] = poolLookupResult(tokens, address, { ...DONE, result: slot0 }, { ...DONE, result: 123456789n })
    expect(state).toBe(PoolState.EXISTS)
    expect([pool!.sqrtRatioX96, pool!.tickCurrent, pool!.feeProtocol, pool!.liquidity, pool!.fee]).toEqual([sqrtPriceX96, tick, 0x4444, 123456789n, 2500])
    expect(pool!.token0.equals(tokens[0])).toBe(true)
  })

  test.each([
    { what: 'no tokens', tokens: undefined, address: '0x1', slot0: { ...DONE, result: slot0 }, liquidity: { ...DONE, result: 1n }, state: PoolState.INVALID },
    { what: 'no address', tokens, address: undefined, slot0: INVALID, liquidity: INVALID, state: PoolState.INVALID },
    { what: 'a read still loading', tokens, address: '0x1', slot0: LOADING, liquidity: { ...DONE, result: 1n }, state: PoolState.LOADING },
    {
      what: 'no contract at the address',
      tokens,
      address: '0x1',
      slot0: { ...DONE, result: undefined },
      liquidity: { ...DONE, result: undefined },
      state: PoolState.NOT_EXISTS,
    },
    {
      what: 'a pool not yet initialised',
      tokens,
      address: '0x1',
      slot0: { ...DONE, result: [0n, 0, 0, 0, 0, 0, false] },
      liquidity: { ...DONE, result: 0n },
      state: PoolState.NOT_EXISTS,
    },
    {
      what: 'a pool the exchange math refuses (a fee it cannot have)',
      tokens: [tokens[0], tokens[1], 1_000_000] as unknown as typeof tokens,
      address: '0x1',
      slot0: { ...DONE, result: slot0 },
      liquidity: { ...DONE, result: 1n },
      state: PoolState.NOT_EXISTS,
    },
  ])('$what', ({ tokens: t, address, slot0: s, liquidity, state }) => {
    expect(poolLookupResult(t, address, s, liquidity)[0]).toBe(state)
  })

  test('a deployment without a pool deployer forms no address', () => {
    expect(poolAddressOf(tokens, undefined)).toBeUndefined()
  })
})

describe('pair lookups from getReserves', () => {
  test.each([
    { kind: 'v2' as const, order: [DEX, USDC] },
    { kind: 'v1' as const, order: [USDC, DEX] },
  ])('reserve0 belongs to the token that sorts first ($kind, asked in either order)', ({ kind, order }) => {
    const tokens = lookupTokens(order[0], order[1])
    const [state, pair] = pairLookupResult(tokens, { ...DONE, result: [111n, 222n, 1700000000] }, kind)
    expect(state).toBe(PoolState.EXISTS)
    expect(pair!.reserveOf(tokens![0]).quotient).toBe(111n)
    expect(pair!.reserveOf(tokens![1]).quotient).toBe(222n)
    expect(pair!.isV1).toBe(kind === 'v1')
  })

  test.each([
    { what: 'loading', tokens: lookupTokens(DEX, USDC), read: LOADING, state: PoolState.LOADING },
    { what: 'one token twice', tokens: lookupTokens(PLS, WPLS), read: INVALID, state: PoolState.INVALID },
    { what: 'no pair contract', tokens: lookupTokens(DEX, USDC), read: { ...DONE, result: undefined }, state: PoolState.NOT_EXISTS },
  ])('$what', ({ tokens, read, state }) => {
    expect(pairLookupResult(tokens, read, 'v2')).toEqual([state, null])
  })
})

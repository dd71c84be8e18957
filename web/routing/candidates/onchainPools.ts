import type { ReadClient } from '../chain/createReadClient'
import { parseAbi } from 'viem'
import {
  CurrencyAmount,
  Pool,
  PoolType,
  getV2PairAddress,
  parseProtocolFees,
  type FeeAmount,
  type Token,
  type V2Pool,
  type V3Pool,
  type StablePool,
  Percent,
} from '../../exchange'
import { V3_FEE_TIERS } from '../config/constants'
import { requireRoutingSettings } from '../config/settings'

export const V2_PAIR_ABI = parseAbi(['function getReserves() view returns (uint112 reserve0, uint112 reserve1, uint32 blockTimestampLast)'])
export const V3_POOL_ABI = parseAbi([
  'function liquidity() view returns (uint128)',
  'function slot0() view returns (uint160 sqrtPriceX96, int24 tick, uint16 observationIndex, uint16 observationCardinality, uint16 observationCardinalityNext, uint32 feeProtocol, bool unlocked)',
])
export const STABLE_POOL_ABI = parseAbi([
  'function balances(uint256) view returns (uint256)',
  'function A() view returns (uint256)',
  'function fee() view returns (uint256)',
  'function FEE_DENOMINATOR() view returns (uint256)',
])

type Call = { address: `0x${string}`; abi: readonly unknown[]; functionName: string; args?: readonly unknown[] }
type CallResult = { status: 'success'; result: unknown } | { status: 'failure'; error: unknown }

export interface OnChainReadOptions {
  client?: ReadClient
  blockNumber?: bigint
}

/**
 * The one shape of every on-chain pool read: de-duplicated candidates, the
 * same number of calls per pool, one multicall that lets calls fail, and a
 * pool built from each candidate's results (or dropped).
 */
async function readPools<C extends { address: `0x${string}` }, P>(
  candidates: C[],
  callsFor: (candidate: C) => Call[],
  build: (candidate: C, results: CallResult[]) => P | null,
  { client, blockNumber }: OnChainReadOptions,
  chainId: number,
): Promise<P[]> {
  if (!client) throw new Error('No valid onchain data provider')
  const seen = new Set<string>()
  const unique = candidates.filter((c) => {
    const key = c.address.toLowerCase()
    if (seen.has(key)) return false
    seen.add(key)
    return true
  })
  if (unique.length === 0) return []
  const perPool = unique.map(callsFor)
  const callCount = perPool[0].length
  if (perPool.some((calls) => calls.length !== callCount)) throw new Error('Inconsistent pool data call')
  const results = (await client.multicall({
    contracts: perPool.flat() as never,
    allowFailure: true,
    multicallAddress: requireRoutingSettings(chainId).multicall3,
    ...(blockNumber !== undefined ? { blockNumber } : {}),
  })) as CallResult[]
  const pools: P[] = []
  unique.forEach((candidate, i) => {
    try {
      const pool = build(candidate, results.slice(i * callCount, (i + 1) * callCount))
      if (pool) pools.push(pool)
    } catch {
      // a pool whose data does not make sense is left out
    }
  })
  return pools
}

function sorted(a: Token, b: Token): [Token, Token] {
  return a.sortsBefore(b) ? [a, b] : [b, a]
}

/** V2 pairs of the given token pairs that answer `getReserves`; a pair with zero reserves is kept. */
export function getV2PoolsOnChain(pairs: [Token, Token][], options: OnChainReadOptions, chainId: number): Promise<V2Pool[]> {
  const candidates = pairs.map(([a, b]) => {
    const [token0, token1] = sorted(a, b)
    return { token0, token1, address: getV2PairAddress(token0, token1) }
  })
  return readPools(
    candidates,
    ({ address }) => [{ address, abi: V2_PAIR_ABI, functionName: 'getReserves' }],
    ({ token0, token1, address }, [reserves]) => {
      if (reserves.status !== 'success') return null
      const [r0, r1] = reserves.result as [bigint, bigint, number]
      return { type: PoolType.V2, reserve0: CurrencyAmount.fromRawAmount(token0, r0), reserve1: CurrencyAmount.fromRawAmount(token1, r1), address }
    },
    options,
    chainId,
  )
}

/** Concentrated pools of every fee tier of the given pairs, with state but no ticks; empty pools are dropped. */
export function getV3PoolsWithoutTicksOnChain(pairs: [Token, Token][], options: OnChainReadOptions, chainId: number): Promise<V3Pool[]> {
  const candidates = pairs.flatMap(([a, b]) => {
    const [token0, token1] = sorted(a, b)
    return V3_FEE_TIERS.map((fee) => ({ token0, token1, fee: fee as FeeAmount, address: Pool.getAddress(token0, token1, fee as FeeAmount) }))
  })
  return readPools(
    candidates,
    ({ address }) => [
      { address, abi: V3_POOL_ABI, functionName: 'liquidity' },
      { address, abi: V3_POOL_ABI, functionName: 'slot0' },
    ],
    ({ token0, token1, fee, address }, [liquidity, slot0]) => {
      if (liquidity.status !== 'success' || slot0.status !== 'success') return null
      const active = liquidity.result as bigint
      if (active === 0n) return null
      const [sqrtPriceX96, tick, , , , feeProtocol] = slot0.result as [bigint, number, number, number, number, number, boolean]
      const [token0ProtocolFee, token1ProtocolFee] = parseProtocolFees(feeProtocol)
      return {
        type: PoolType.V3,
        token0,
        token1,
        fee,
        liquidity: active,
        sqrtRatioX96: sqrtPriceX96,
        tick: Number(tick),
        address,
        token0ProtocolFee,
        token1ProtocolFee,
        tvlUSD: 0n,
      }
    },
    options,
    chainId,
  )
}

/** Listed stable pools whose two coins form one of the pairs (none are listed on the exchange's chain). */
export function getStablePoolsOnChain(pairs: [Token, Token][], options: OnChainReadOptions, chainId: number): Promise<StablePool[]> {
  const listed = requireRoutingSettings(chainId).stablePools
  const candidates = listed.filter((pool) => pairs.some(([a, b]) => pool.tokens.some((t) => t.equals(a)) && pool.tokens.some((t) => t.equals(b))))
  return readPools(
    candidates,
    ({ address }) => [
      { address, abi: STABLE_POOL_ABI, functionName: 'balances', args: [0n] },
      { address, abi: STABLE_POOL_ABI, functionName: 'balances', args: [1n] },
      { address, abi: STABLE_POOL_ABI, functionName: 'A' },
      { address, abi: STABLE_POOL_ABI, functionName: 'fee' },
      { address, abi: STABLE_POOL_ABI, functionName: 'FEE_DENOMINATOR' },
    ],
    ({ address, tokens }, results) => {
      if (results.some((r) => r.status !== 'success')) return null
      const [b0, b1, amplifier, fee, denominator] = results.map((r) => (r as { result: bigint }).result)
      return {
        type: PoolType.STABLE,
        address,
        balances: [CurrencyAmount.fromRawAmount(tokens[0], b0), CurrencyAmount.fromRawAmount(tokens[1], b1)],
        amplifier,
        fee: new Percent(fee, denominator),
      }
    },
    options,
    chainId,
  )
}

import { Token } from '../../../exchange/currency/token'
import { MAX_TICK, MIN_TICK } from '../../../exchange/v3/internalConstants'
import { tickToPrice } from '../../../exchange/v3/priceTickConversions'
import { INFO_CHAIN_ID } from '../constants'
import { address, bigInteger, integer, list, record, text } from '../graphql/answer'
import { gqlAddress, gqlInteger } from '../graphql/literals'
import { readPages } from '../graphql/pages'
import { subgraphQuery } from '../graphql/subgraph'
import { logFailure, type InfoSource } from '../source'
import { tickSpacingOf } from './tickSpacing'

export interface TickEntry {
  tickIdx: number
  liquidityActive: bigint
  liquidityNet: bigint
  liquidityGross: bigint
  /** Price of token0 in token1 at the tick, 4 decimals. */
  price0: string
  price1: string
}

export interface PoolTickData {
  ticksProcessed: TickEntry[]
  feeTier: number
  tickSpacing: number
  activeTickIdx: number
}

export interface InitializedTick {
  tickIdx: number
  liquidityGross: bigint
  liquidityNet: bigint
}

export interface PoolState {
  tick: number
  feeTier: number
  liquidity: bigint
  token0: { address: string; decimals: number; symbol: string }
  token1: { address: string; decimals: number; symbol: string }
}

/** Tick spacings shown on each side of the price. */
export const SURROUNDING_TICKS = 300
const PRICE_DECIMALS = 4
const TICKS_PAGE_SIZE = 1000

export const poolStateQuery = (pool: string): string => `query pool {
  pool(id: ${gqlAddress(pool)}) {
    tick
    token0 {
      symbol
      id
      decimals
    }
    token1 {
      symbol
      id
      decimals
    }
    feeTier
    sqrtPrice
    liquidity
  }
}`

export const ticksQuery = (pool: string, lower: number, upper: number, skip: number): string => `query surroundingTicks {
  ticks(first: ${TICKS_PAGE_SIZE}, skip: ${gqlInteger(skip)}, where: { poolAddress: ${gqlAddress(pool)}, tickIdx_lte: ${gqlInteger(upper)}, tickIdx_gte: ${gqlInteger(lower)} }) {
    tickIdx
    liquidityGross
    liquidityNet
    price0
    price1
  }
}`

export function parsePoolState(data: Record<string, unknown>): PoolState {
  const p = record(data.pool, 'pool')
  const token = (which: string) => {
    const t = record(p[which], which)
    return { address: address(t.id, `${which} id`), decimals: integer(t.decimals, `${which} decimals`), symbol: text(t.symbol, `${which} symbol`) }
  }
  return {
    tick: integer(p.tick, 'tick'),
    feeTier: integer(p.feeTier, 'feeTier'),
    liquidity: bigInteger(p.liquidity, 'liquidity'),
    token0: token('token0'),
    token1: token('token1'),
  }
}

export function parseInitializedTick(raw: unknown): InitializedTick {
  const t = record(raw, 'tick')
  return {
    tickIdx: integer(t.tickIdx, 'tickIdx'),
    liquidityGross: bigInteger(t.liquidityGross, 'liquidityGross'),
    liquidityNet: bigInteger(t.liquidityNet, 'liquidityNet'),
  }
}

/**
 * Active liquidity at every tick spacing within `SURROUNDING_TICKS` spacings of the price.
 * Going up, crossing an initialised tick adds its net liquidity; going down, leaving a tick
 * removes the net liquidity of the tick just left.
 */
export function processTicks(pool: PoolState, initialized: readonly InitializedTick[]): PoolTickData {
  const tickSpacing = tickSpacingOf(pool.feeTier)
  const activeTickIdx = Math.floor(pool.tick / tickSpacing) * tickSpacing
  const byIdx = new Map(initialized.map((t) => [t.tickIdx, t]))
  const token0 = new Token(INFO_CHAIN_ID, pool.token0.address, pool.token0.decimals, pool.token0.symbol)
  const token1 = new Token(INFO_CHAIN_ID, pool.token1.address, pool.token1.decimals, pool.token1.symbol)
  const entry = (tickIdx: number, liquidityActive: bigint): TickEntry => {
    const priceTick = Math.min(MAX_TICK, Math.max(MIN_TICK, tickIdx))
    const known = byIdx.get(tickIdx)
    return {
      tickIdx,
      liquidityActive,
      liquidityNet: known?.liquidityNet ?? 0n,
      liquidityGross: known?.liquidityGross ?? 0n,
      price0: tickToPrice(token0, token1, priceTick).toFixed(PRICE_DECIMALS),
      price1: tickToPrice(token1, token0, priceTick).toFixed(PRICE_DECIMALS),
    }
  }
  const active = entry(activeTickIdx, pool.liquidity)
  const walk = (step: 1 | -1): TickEntry[] => {
    const entries: TickEntry[] = []
    let previous = active
    for (let i = 0; i < SURROUNDING_TICKS; i++) {
      const tickIdx = previous.tickIdx + step * tickSpacing
      if (tickIdx < MIN_TICK || tickIdx > MAX_TICK) break
      let liquidityActive = previous.liquidityActive
      if (step === 1 && byIdx.has(tickIdx)) liquidityActive += byIdx.get(tickIdx)!.liquidityNet
      else if (step === -1 && previous.liquidityNet !== 0n) liquidityActive -= previous.liquidityNet
      const current = entry(tickIdx, liquidityActive)
      entries.push(current)
      previous = current
    }
    return entries
  }
  return { ticksProcessed: [...walk(-1).reverse(), active, ...walk(1)], feeTier: pool.feeTier, tickSpacing, activeTickIdx }
}

/** The liquidity distribution around the pool's price; undefined on any failure (an unknown fee tier among them). */
export async function fetchPoolTickData(source: InfoSource, poolAddress: string): Promise<PoolTickData | undefined> {
  try {
    const pool = parsePoolState(await subgraphQuery(source, poolStateQuery(poolAddress)))
    const spacing = tickSpacingOf(pool.feeTier)
    const active = Math.floor(pool.tick / spacing) * spacing
    const lower = active - SURROUNDING_TICKS * spacing
    const upper = active + SURROUNDING_TICKS * spacing
    const initialized = await readPages(
      TICKS_PAGE_SIZE,
      async (skip) => list((await subgraphQuery(source, ticksQuery(poolAddress, lower, upper, skip))).ticks, 'ticks').map(parseInitializedTick),
      true,
    )
    return processTicks(pool, initialized)
  } catch (error) {
    logFailure(source, 'Failed to fetch pool tick data', error)
    return undefined
  }
}

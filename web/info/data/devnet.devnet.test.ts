import { readFileSync } from 'node:fs'
import { beforeAll, describe, expect, it } from 'vitest'
import { graphqlRequest } from './graphql/request'
import { fetchVelkorPairs } from './dexscreener/pairs'
import { fetchNativePriceFallback } from './dexscreener/nativePrice'
import { fetchPoolChartData } from './pools/poolChart'
import { fetchPoolTickData, SURROUNDING_TICKS } from './pools/poolTicks'
import { fetchTopPoolsData } from './pools/topPools'
import { fetchProtocolChartData } from './protocol/protocolChart'
import { fetchProtocolData } from './protocol/protocolData'
import { fetchSearchData } from './search/searchData'
import type { InfoSource } from './source'
import { infoSourceFromDeployment } from './fromDeployment'
import { fetchTokenPriceData } from './tokens/tokenPriceData'
import { fetchTokenData, fetchTopTokensData } from './tokens/tokensData'
import { fetchPoolTransactions } from './transactions/poolTransactions'
import { fetchProtocolTransactions } from './transactions/protocolTransactions'
import type { PoolData } from './pools/poolData'
import type { TokenData } from './tokens/tokenData'

// Runs only under info/scripts/test.sh, which starts a devnet with its analytics service.
const settingsFile = process.env.DEVNET_SETTINGS
if (!process.env.DEVNET_ANALYTICS_URL || !settingsFile) {
  // A run without the service must fail, not pass by checking nothing.
  throw new Error('run through info/scripts/test.sh: it starts the devnet with its analytics service')
}

describe('info data against the devnet analytics service', () => {
  let source: InfoSource
  let logged: string[]
  let topPools: PoolData[]
  let topTokens: TokenData[]
  const raw = (query: string) => graphqlRequest(source.subgraphUrl, query, { fetch: source.fetch })

  beforeAll(async () => {
    const settings = JSON.parse(readFileSync(settingsFile!, 'utf8'))
    logged = []
    source = infoSourceFromDeployment(settings, fetch, {
      log: (message, error) => logged.push(`${message} ${error instanceof Error ? error.message : ''}`),
    })
    topPools = (await fetchTopPoolsData(source))!
    topTokens = (await fetchTopTokensData(source))!
  })

  it('reads the overview figures, equal to the factory totals', async () => {
    const data = (await fetchProtocolData(source))!
    const { factories } = (await raw('{ factories(first: 1) { totalValueLockedUSD totalVolumeUSD } }')) as {
      factories: { totalValueLockedUSD: string; totalVolumeUSD: string }[]
    }
    expect(data.tvlUSD).toBe(Number(factories[0].totalValueLockedUSD))
    // the laid-down past reaches beyond a day, so the block of one day ago is found and the day's volume is part of the total
    expect(data.volumeUSD).toBeGreaterThan(0)
    expect(data.volumeUSD).toBeLessThan(Number(factories[0].totalVolumeUSD))
    expect((await fetchProtocolChartData(source))!.length).toBeGreaterThan(1)
    expect(logged).toEqual([])
  })

  it('lists the top pools and tokens with finite positive figures', () => {
    expect(topPools.length).toBeGreaterThan(0)
    expect(topTokens.length).toBeGreaterThan(0)
    for (const pool of topPools) expect([pool.address, Number.isFinite(pool.tvlUSD) && pool.tvlUSD > 0]).toEqual([pool.address, true])
    for (const token of topTokens) expect([token.symbol, Number.isFinite(token.priceUSD) && token.priceUSD > 0]).toEqual([token.symbol, true])
  })

  it('finds a token by symbol and by address', async () => {
    const token = topTokens[0]
    const bySymbol = await fetchSearchData(source, token.symbol.toLowerCase())
    const byAddress = await fetchSearchData(source, token.address)
    expect(bySymbol.tokens.map((t) => t.address)).toContain(token.address)
    expect(byAddress.tokens.map((t) => t.address)).toEqual([token.address])
    expect((await fetchTokenData(source, token.address))!.exists).toBe(true)
  })

  it('gives the liquidity around the price of the most valuable pool with its own liquidity at the active tick', async () => {
    const pool = topPools[0]
    const ticks = (await fetchPoolTickData(source, pool.address))!
    const active = ticks.ticksProcessed.find((t) => t.tickIdx === ticks.activeTickIdx)!
    expect(ticks.ticksProcessed).toHaveLength(2 * SURROUNDING_TICKS + 1)
    expect(active.liquidityActive).toBe(BigInt(pool.liquidity))
  })

  it('reads charts, candles and transactions of the laid-down past', async () => {
    const pool = topPools[0]
    expect((await fetchPoolChartData(source, pool.address))!.length).toBeGreaterThan(1)
    expect((await fetchTokenPriceData(source, pool.token0.address, 3600, 'week')).length).toBeGreaterThan(0)
    expect((await fetchPoolTransactions(source, pool.address))!.length).toBeGreaterThan(0)
    expect((await fetchProtocolTransactions(source))!.length).toBeGreaterThan(0)
  })

  it('reads the pair statistics and the native price from them', async () => {
    expect((await fetchVelkorPairs(source)).length).toBeGreaterThan(0)
    const { bundles } = (await raw('{ bundles(first: 1) { ethPriceUSD } }')) as { bundles: { ethPriceUSD: string }[] }
    expect(await fetchNativePriceFallback(source)).toBeCloseTo(Number(bundles[0].ethPriceUSD), 6)
    expect(logged).toEqual([])
  })
})

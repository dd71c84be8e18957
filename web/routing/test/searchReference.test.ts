import fs from 'node:fs'
import path from 'node:path'
import { beforeAll, describe, expect, test } from 'vitest'
import { ERC20Token, type Token } from '../../exchange'
import { clearPairCombinationCache } from '../candidates/pairCombinations'
import { createStaticPoolProvider } from '../candidates/staticPoolProvider'
import { configureRouting, type RoutingDeploymentJson } from '../config/settings'
import { getBestTrade } from '../search/getBestTrade'
import { parsePool, type SerializedPool } from '../worker/serialization'
import { REFERENCE_CASES, formulaQuoteProvider, pairKey, referenceAmount, summarizeTrade } from './searchReference'

// Pools and trades recorded from the devnet by searchReference.record.ts.
const fixture = JSON.parse(fs.readFileSync(path.join(__dirname, 'searchReference.fixture.json'), 'utf8')) as {
  gasPriceWei: string
  deployment: RoutingDeploymentJson & { tokens: Record<string, { address: string; symbol: string; name: string; decimals: number }> }
  pools: Record<string, SerializedPool[]>
  expected: Record<string, ReturnType<typeof summarizeTrade>>
}
const chainId = fixture.deployment.chain.id
const token = (key: string): Token => {
  const t = fixture.deployment.tokens[key]
  return new ERC20Token(chainId, t.address, t.decimals, t.symbol, t.name)
}

beforeAll(() => {
  clearPairCombinationCache()
  configureRouting(fixture.deployment)
})

describe('the search finds the recorded trade, to the raw unit', () => {
  test.each(REFERENCE_CASES.map((c) => [c.name, c] as const))('%s', async (name, c) => {
    const pools = fixture.pools[pairKey(c)].map((p) => parsePool(chainId, p))
    const trade = await getBestTrade(referenceAmount(c, token), token(c.otherToken), c.tradeType, {
      poolProvider: createStaticPoolProvider(pools),
      quoteProvider: formulaQuoteProvider(),
      gasPriceWei: BigInt(fixture.gasPriceWei),
    })
    expect(summarizeTrade(trade)).toEqual(fixture.expected[name])
  })

  test('the fixture pins splits, multi-hop routes and both trade types', () => {
    const trades = Object.values(fixture.expected)
    expect(trades.some((t) => t.routes.length >= 3)).toBe(true)
    expect(trades.some((t) => t.routes.some((r) => r.pools.length >= 2))).toBe(true)
    expect(Object.keys(fixture.expected)).toEqual(REFERENCE_CASES.map((c) => c.name))
  })
})

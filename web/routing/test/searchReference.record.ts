// Records the pinned searches' fixture from a fresh devnet: the candidate
// pools of each pair as the page reads them, and the trade the search finds.
// Run again only when the devnet's pools or the intended search change:
//   bash devnet/scripts/with-devnet.sh npx vite-node routing/test/searchReference.record.ts
import fs from 'node:fs'
import path from 'node:path'
import { createOnChainPoolProvider } from '../candidates/candidatePools'
import { createStaticPoolProvider } from '../candidates/staticPoolProvider'
import { getBestTrade } from '../search/getBestTrade'
import { serializePool } from '../worker/serialization'
import { loadDevnet, stablePriceApi } from './devnet'
import { REFERENCE_CASES, formulaQuoteProvider, pairKey, referenceAmount, summarizeTrade } from './searchReference'

// dear enough that gas decides between some splits (about 0.6 dollars per swap)
const GAS_PRICE_WEI = 20_000_000_000_000_000n

async function main() {
  const { json, client, token } = loadDevnet()
  const poolProvider = createOnChainPoolProvider({ client, fetchImpl: stablePriceApi(['usdc', 'usdt', 'dai'].map((k) => json.tokens[k].address)) })
  const blockNumber = await client.getBlockNumber()
  const pools: Record<string, ReturnType<typeof serializePool>[]> = {}
  const expected: Record<string, ReturnType<typeof summarizeTrade>> = {}
  for (const c of REFERENCE_CASES) {
    const amount = referenceAmount(c, token)
    const other = token(c.otherToken)
    const found = await poolProvider.getCandidatePools({ currencyA: amount.currency, currencyB: other, blockNumber })
    pools[pairKey(c)] ??= found.map(serializePool)
    const trade = await getBestTrade(amount, other, c.tradeType, {
      poolProvider: createStaticPoolProvider(found),
      quoteProvider: formulaQuoteProvider(),
      gasPriceWei: GAS_PRICE_WEI,
    })
    expected[c.name] = summarizeTrade(trade)
  }
  const deployment = { chain: { id: json.chain.id, multicall3: json.chain.multicall3 }, contracts: json.contracts, tokens: json.tokens }
  const out = path.join(__dirname, 'searchReference.fixture.json')
  fs.writeFileSync(out, `${JSON.stringify({ gasPriceWei: GAS_PRICE_WEI.toString(), deployment, pools, expected }, null, 1)}\n`)
  console.log(`wrote ${out}`)
}

main().catch((error) => {
  console.error(error)
  process.exit(1)
})

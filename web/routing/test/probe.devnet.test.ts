import { test } from 'vitest'
import { loadDevnet } from './devnet'
test('probe', async () => {
  const { json, settings } = loadDevnet()
  console.log(JSON.stringify(json.contracts, null, 1).slice(0, 1500))
  console.log(settings.baseTokens.map((t) => t.symbol), settings.usdGasToken?.symbol, json.chain)
})

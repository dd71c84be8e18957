import fs from 'node:fs'
import { createClient, http } from 'viem'
import { withReadActions } from '../chain/createReadClient'
import { ERC20Token, type Token } from '../../exchange'
import { configureRouting, type RoutingDeploymentJson } from '../config/settings'
import { clearPairCombinationCache } from '../candidates/pairCombinations'
import type { FetchLike } from '../candidates/tokenPrices'

/** The settings the devnet wrote, with the price API pointed nowhere outside this machine. */
export function loadDevnet() {
  const path = process.env.DEVNET_SETTINGS
  const rpcUrl = process.env.DEVNET_RPC_URL
  if (!path || !rpcUrl) throw new Error('run the chain tests through devnet/scripts/with-devnet.sh')
  const json = JSON.parse(fs.readFileSync(path, 'utf8')) as RoutingDeploymentJson & {
    tokens: Record<string, { address: string; symbol: string; name: string; decimals: number }>
    contracts: Record<string, string>
  }
  json.chain.rpcHttp = rpcUrl
  json.services = { ...json.services, defiLlamaApi: 'http://127.0.0.1:9/unused' }
  clearPairCombinationCache()
  const settings = configureRouting(json)
  const client = withReadActions(createClient({ transport: http(rpcUrl), batch: { multicall: { batchSize: 204_800, wait: 16 } } }))
  const token = (key: string): Token => {
    const t = json.tokens[key]
    return new ERC20Token(json.chain.id, t.address, t.decimals, t.symbol, t.name)
  }
  return { json, settings, client, token, rpcUrl }
}

/** The price API as the tests see it: dollar stable coins priced at 1, everything else unknown. */
export function stablePriceApi(stableAddresses: string[]): FetchLike {
  const stable = new Set(stableAddresses.map((a) => a.toLowerCase()))
  return async (url: string) => {
    const items = decodeURIComponent(url.split('/prices/current/')[1] ?? '').split(',')
    const coins = Object.fromEntries(items.filter((i) => stable.has(i.split(':')[1]?.toLowerCase())).map((i) => [i, { price: 1 }]))
    return { ok: true, status: 200, json: async () => ({ coins }) }
  }
}

// The devnet as the chain-backed farm tests see it: a client whose
// multicall is the chain's Multicall3, the deployer's wallet, and the farm
// list built from the settings file the devnet wrapper wrote.
import { readFileSync } from 'node:fs'
import { createPublicClient, createWalletClient, http, type Address } from 'viem'
import { farmLpAddresses } from '../deploymentFarmAddresses'
import { pulsePriceReference } from '../farmPrices'
import { getFarmConfig, specialPairAddresses, type FarmTokenKey } from '../farmTable'
import { viemBatchReader, type BatchReader } from '../reader'
import type { FarmToken } from '../types'

const rpcUrl = process.env.DEVNET_RPC_URL
const settingsPath = process.env.DEVNET_SETTINGS
if (!rpcUrl || !settingsPath) throw new Error('run the chain tests through devnet/scripts/with-devnet.sh (DEVNET_RPC_URL and DEVNET_SETTINGS unset)')
export const settings = JSON.parse(readFileSync(settingsPath, 'utf8')) as {
  chain: { id: number; multicall3: Address }
  contracts: { masterChef: Address }
  tokens: Record<string, { address: Address; symbol: string; name: string; decimals: number }>
  devnet: { accounts: Address[]; farms: { pid: number; lpAddress: Address; staked: string }[] }
}

export const chain = {
  id: settings.chain.id,
  name: 'devnet',
  nativeCurrency: { name: 'Pulse', symbol: 'PLS', decimals: 18 },
  rpcUrls: { default: { http: [rpcUrl] } },
  contracts: { multicall3: { address: settings.chain.multicall3, blockCreated: 1 } },
} as const
/** JSON-RPC eth_call requests the client has sent. */
export const ethCalls = { count: 0 }
export const client = createPublicClient({
  chain,
  transport: http(rpcUrl, {
    onFetchRequest: (_request, init) => {
      ethCalls.count += String(init.body ?? '').split('"eth_call"').length - 1
    },
  }),
  cacheTime: 0,
})
export const deployer = settings.devnet.accounts[0]
export const wallet = createWalletClient({ chain, transport: http(rpcUrl), account: deployer })
export const master = settings.contracts.masterChef

export const tokens = Object.fromEntries(
  Object.entries(settings.tokens).map(([k, t]) => [
    k,
    { chainId: 369, address: t.address, decimals: t.decimals, symbol: t.symbol, name: t.name } satisfies FarmToken,
  ]),
) as Record<FarmTokenKey, FarmToken>
export const farmSettings = { tokens, lpAddresses: farmLpAddresses(settings) }
export const config = getFarmConfig(369, farmSettings)
export const reference = pulsePriceReference(specialPairAddresses(farmSettings).referencePair)

/** A reader pinned to a block that counts its rounds. */
export function countingReader(blockNumber: bigint) {
  const inner = viemBatchReader(client, blockNumber)
  const counter = { rounds: 0 }
  const read: BatchReader = (reads) => {
    counter.rounds += 1
    return inner(reads)
  }
  return { read, counter }
}

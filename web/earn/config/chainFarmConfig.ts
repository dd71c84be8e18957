// The per-chain farm lists with this deployment's addresses. Loaded on
// demand (see loadFarmConfig), so the list ships as its own script chunk.
import { deployment } from '../../frame/config/deployment'
import { TOKENS } from '../../frame/chains/tokens'
import type { ChainId } from '../../frame/chains/chainId'
import { farmLpAddresses } from '../data/deploymentFarmAddresses'
import { getFarmConfig, type FarmSettings } from '../data/farmTable'
import type { FarmConfig } from '../data/types'

const lpAddresses = farmLpAddresses(deployment as Parameters<typeof farmLpAddresses>[0])

function settingsOf(chainId: number): FarmSettings {
  return { tokens: TOKENS[chainId as ChainId] ?? {}, lpAddresses }
}

export function chainFarmConfig(chainId: number): FarmConfig[] {
  return getFarmConfig(chainId, settingsOf(chainId))
}

import { getRpcUrlsForChain } from '../../frame/chains/rpc'
import { SUPPORTED_CHAINS } from '../../frame/chains/supported'
import { getMasterChefAddress } from '../../frame/contracts/getContract'
import { multicallCallData, type RoundRequest } from '../data/firstRound'
import { planPublicReads } from '../data/publicReads'
import type { ContractRead } from '../data/reader'
import type { FarmConfig } from '../data/types'

/** The early round of every farm's public data, by this name. */
export const FARMS_PUBLIC_ROUND = 'farmsPublic'

/**
 * The one round that asks every configured farm's public data of a chain:
 * the list's own first load (all pids), as one `aggregate3` call to the
 * chain's first endpoint (the user's own one when set). Nothing for a chain
 * without farms, master contract or Multicall3.
 */
export function farmsPublicRound(
  chainId: number,
  config: readonly FarmConfig[],
  customRpcUrl?: string,
): (RoundRequest & { reads: ContractRead[] }) | undefined {
  const master = getMasterChefAddress(chainId)
  const multicall = SUPPORTED_CHAINS.find((chain) => chain.id === chainId)?.contracts?.multicall3?.address
  const url = getRpcUrlsForChain(chainId, customRpcUrl)[0]
  if (config.length === 0 || !master || !multicall || !url) return undefined
  const { reads } = planPublicReads(
    config,
    master,
    config.map((farm) => farm.pid),
  )
  return { url, to: multicall, data: multicallCallData(reads), reads }
}

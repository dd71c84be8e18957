import type { ReadClient } from '../chain/createReadClient'

import { PoolType, type Currency } from '../../exchange'
import { poolSelectorConfigFor } from '../config/constants'
import { requireRoutingSettings } from '../config/settings'
import type { CandidatePool } from '../types'
import { getPairCombinations } from './pairCombinations'
import { getStablePoolsOnChain, getV3PoolsWithoutTicksOnChain } from './onchainPools'
import { selectPools } from './poolSelection'

export interface OnChainCandidateParams {
  currencyA?: Currency
  currencyB?: Currency
  client?: ReadClient
  blockNumber?: bigint
}

/** Concentrated pools of every fee tier of every pair combination, TVL taken as zero, selected with the V3 settings. */
export async function getV3CandidatePools({ currencyA, currencyB, client, blockNumber }: OnChainCandidateParams): Promise<CandidatePool[]> {
  if (!currencyA || !currencyB) return []
  const chainId = currencyA.chainId
  const pools = await getV3PoolsWithoutTicksOnChain(getPairCombinations(currencyA, currencyB), { client, blockNumber }, chainId)
  const settings = requireRoutingSettings(chainId)
  return selectPools(currencyA.wrapped, currencyB.wrapped, pools, poolSelectorConfigFor(chainId, PoolType.V3), settings.baseTokens, settings.wrappedNative)
}

/** Listed stable pools of the pair combinations (none on the exchange's chain). */
export async function getStableCandidatePools({ currencyA, currencyB, client, blockNumber }: OnChainCandidateParams): Promise<CandidatePool[]> {
  if (!currencyA || !currencyB) return []
  return getStablePoolsOnChain(getPairCombinations(currencyA, currencyB), { client, blockNumber }, currencyA.chainId)
}

import { getFarmsPrices, type FarmPriceReference } from './farmPrices'
import { decodePublicReads, planPublicReads, type FarmLog } from './publicReads'
import { FarmReadError, type BatchReader } from './reader'
import type { Address, Farm, FarmConfig } from './types'
import { decodeUserReads, planUserReads, type FarmUserDataByPid } from './userReads'

export interface FarmsPublicData {
  poolLength: number
  regularZoqPerSecond: number
  /** The read farms with their public fields and prices. */
  farms: Farm[]
}

/**
 * Loads the public data of the requested farms in one batched round; a chain
 * without farms is refused.
 */
export async function fetchFarmsPublicData(options: {
  farms: readonly FarmConfig[]
  pids?: readonly number[]
  master: Address
  reference: FarmPriceReference
  read: BatchReader
  log?: FarmLog
}): Promise<FarmsPublicData> {
  if (options.farms.length === 0) throw new FarmReadError('chain not supported')
  const plan = planPublicReads(options.farms, options.master, options.pids)
  const decoded = decodePublicReads(plan, await options.read(plan.reads), options.log)
  return { poolLength: decoded.poolLength, regularZoqPerSecond: decoded.regularZoqPerSecond, farms: getFarmsPrices(decoded.farms, options.reference) }
}

/** Loads a wallet's data of the requested farms in one batched round. */
export async function fetchFarmUserData(options: {
  farms: readonly FarmConfig[]
  pids?: readonly number[]
  master: Address
  account: Address
  poolLength?: number
  read: BatchReader
}): Promise<FarmUserDataByPid> {
  const plan = planUserReads(options.farms, options)
  return decodeUserReads(plan, await options.read(plan.reads))
}

import { toDecimal, ZERO, type FarmDecimal } from './decimal'
import type { Farm, FarmConfig, FarmUserData } from './types'

export const EMPTY_USER_DATA: FarmUserData = { allowance: '0', tokenBalance: '0', stakedBalance: '0', earnings: '0' }

/** A chain's farms before anything is read: configuration only, user fields "0". */
export function initialFarmsData(config: readonly FarmConfig[]): Farm[] {
  return config.map((farm) => ({ ...farm, userData: { ...EMPTY_USER_DATA } }))
}

/**
 * Lays updates over the farms by pid; fields an update does not carry keep
 * their values, so an older answer for some farms never erases what a newer
 * one set for others. Updates for unknown pids are ignored.
 */
export function mergeFarmsByPid(data: readonly Farm[], updates: readonly (Partial<Farm> & { pid: number })[]): Farm[] {
  const byPid = new Map(updates.map((update) => [update.pid, update]))
  return data.map((farm) => {
    const update = byPid.get(farm.pid)
    return update ? { ...farm, ...update } : farm
  })
}

/** Every farm's user fields back to "0", as when the wallet disconnects. */
export function resetFarmsUserData(data: readonly Farm[]): Farm[] {
  return data.map((farm) => ({ ...farm, userData: { ...EMPTY_USER_DATA } }))
}

/** A farm's user amounts as decimals in raw units; zero where absent or malformed. */
export function farmUserAmounts(farm: Pick<Farm, 'userData'> | undefined): Record<keyof FarmUserData, FarmDecimal> {
  const data = farm?.userData
  const amount = (field: keyof FarmUserData) => toDecimal(data?.[field]) ?? ZERO
  return { allowance: amount('allowance'), tokenBalance: amount('tokenBalance'), stakedBalance: amount('stakedBalance'), earnings: amount('earnings') }
}

/** The farms of one chain: a list loaded for another chain shows nothing rather than wrong addresses. */
export function farmsOfChain(data: readonly Farm[], chainId: number): Farm[] {
  return data.filter((farm) => farm.token.chainId === chainId)
}

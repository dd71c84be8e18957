import type { Address } from './types'

/**
 * The two background loads of the farm list: how they are keyed and how
 * often they run. Farm figures move slowly, so they refresh once a minute
 * and not again on focus, reconnection or remount.
 */
export const farmQueryTiming = {
  refetchInterval: 60_000,
  refetchOnWindowFocus: false,
  refetchOnReconnect: false,
  refetchOnMount: false,
} as const

export const publicFarmDataKey = (chainId: number) => ['publicFarmData', chainId] as const

export const farmsWithUserDataKey = (account: Address | undefined, chainId: number) => ['farmsWithUserData', account, chainId] as const

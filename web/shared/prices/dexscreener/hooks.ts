import { useQuery } from '@tanstack/react-query'
import { dexscreenerChartQuery, dexscreenerPairQuery } from './chartQueries'

interface DexQueryParams {
  tokenAddress?: string
  chainId?: number
  enabled?: boolean
}

/** The 96 points of a token's 24-hour chart. */
export function useDexscreenerChart({ tokenAddress, chainId, enabled = true }: DexQueryParams) {
  const options = dexscreenerChartQuery(tokenAddress, chainId)
  return useQuery({ ...options, enabled: options.enabled && enabled })
}

/** A token's 24-hour summary (price, change, liquidity, volume). */
export function useDexscreenerPairData({ tokenAddress, chainId, enabled = true }: DexQueryParams) {
  const options = dexscreenerPairQuery(tokenAddress, chainId)
  return useQuery({ ...options, enabled: options.enabled && enabled })
}

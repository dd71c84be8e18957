import { useQuery } from '@tanstack/react-query'
import { gql, request } from 'graphql-request'
import { useMemo } from 'react'
import { FeeAmount, type Currency } from '../../exchange'
import { deployment } from '../../frame/config/deployment'
import { useCurrentBlock } from '../../frame/blocks/useBlock'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import { PoolState } from '../../shared/liquidity'
import { usePoolLookups } from '../../shared/liquidity-forms/chainReads'
import { computeFeeTierDistribution, type FeeTierDistributionAnswer } from './feeTierDistribution'

const FEE_TIER_DISTRIBUTION = gql`
  query FeeTierDistribution($token0: String!, $token1: String!) {
    _meta {
      block {
        number
      }
    }
    asToken0: pools(orderBy: totalValueLockedToken0, orderDirection: desc, where: { token0: $token0, token1: $token1 }) {
      feeTier
      totalValueLockedToken0
      totalValueLockedToken1
    }
    asToken1: pools(orderBy: totalValueLockedToken0, orderDirection: desc, where: { token0: $token1, token1: $token0 }) {
      feeTier
      totalValueLockedToken0
      totalValueLockedToken1
    }
  }
`

const TIERS = [FeeAmount.LOWEST, FeeAmount.LOW, FeeAmount.MEDIUM, FeeAmount.HIGH]

/** The pair's fee tier shares (only for tiers whose pool exists) and its most used tier. */
export function useFeeTierDistribution(currencyA?: Currency, currencyB?: Currency) {
  const { chainId } = useActiveChainId()
  const currentBlock = useCurrentBlock()
  const subgraphUrl = deployment.services.subgraphV3
  const token0 = currencyA?.wrapped.address.toLowerCase()
  const token1 = currencyB?.wrapped.address.toLowerCase()
  const query = useQuery({
    queryKey: ['fee-tier-distribution', chainId, token0, token1],
    queryFn: () => request<FeeTierDistributionAnswer>(subgraphUrl!, FEE_TIER_DISTRIBUTION, { token0, token1 }),
    enabled: Boolean(subgraphUrl && token0 && token1 && token0 !== token1),
    refetchInterval: 30_000,
    refetchOnMount: false,
    refetchOnReconnect: false,
    refetchOnWindowFocus: false,
  })
  const pools = usePoolLookups(TIERS.map((fee) => [currencyA, currencyB, fee]))
  return useMemo(() => {
    const { distributions, largestUsageFeeTier } = computeFeeTierDistribution(query.data, currentBlock)
    const poolsLoading = pools.some(([state]) => state === PoolState.LOADING)
    const poolStates = Object.fromEntries(TIERS.map((fee, i) => [fee, pools[i][0]])) as Record<FeeAmount, PoolState>
    const shown =
      distributions && !poolsLoading
        ? (Object.fromEntries(
            TIERS.map((fee) => [fee, poolStates[fee] === PoolState.EXISTS && distributions[fee] !== undefined ? distributions[fee]! * 100 : undefined]),
          ) as Record<FeeAmount, number | undefined>)
        : undefined
    return { isLoading: query.isLoading, isError: query.isError, hasData: Boolean(distributions), largestUsageFeeTier, distributions: shown, poolStates }
  }, [query.data, query.isLoading, query.isError, currentBlock, pools])
}

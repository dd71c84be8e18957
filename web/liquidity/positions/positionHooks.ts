import { useQuery } from '@tanstack/react-query'
import { useMemo } from 'react'
import { Pool, Position, type FeeAmount, type Token } from '../../exchange'
import { useCurrentBlock } from '../../frame/blocks/useBlock'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import type { ChainId } from '../../frame/chains/chainId'
import { getViemClients } from '../../frame/chains/clients'
import { MASTER_CHEF_V3_ADDRESSES, NONFUNGIBLE_POSITION_MANAGER_ADDRESSES } from '../../frame/chains/contracts'
import { Tokens_useToken } from '../../frame/tokens/hooks'
import { PoolState } from '../../shared/liquidity'
import { feesQuery, ownerQuery, poolStateQuery, positionQuery, positionsQuery, stakedIdsQuery } from './positionQueries'
import type { PositionRecord } from './positionReads'

type Address = `0x${string}`

export function usePositionContracts() {
  const { chainId } = useActiveChainId()
  const block = useCurrentBlock()
  return {
    block,
    contracts: {
      chainId,
      client: getViemClients(chainId as ChainId),
      positionManager: NONFUNGIBLE_POSITION_MANAGER_ADDRESSES[chainId as ChainId],
      farm: MASTER_CHEF_V3_ADDRESSES[chainId as ChainId],
    },
  }
}

/** The account's positions: those staked in the farm first, then those it holds. */
export function useV3Positions(account: Address | undefined): { positions: PositionRecord[] | undefined; loading: boolean } {
  const { contracts, block } = usePositionContracts()
  const { data, isLoading } = useQuery(positionsQuery(contracts, account, block))
  return { positions: data?.records, loading: Boolean(account) && isLoading }
}

export function useV3PositionFromTokenId(tokenId: bigint | undefined, account: Address | undefined) {
  const { contracts, block } = usePositionContracts()
  const staked = useQuery(stakedIdsQuery(contracts, account, block))
  const record = useQuery(positionQuery(contracts, tokenId, block))
  const owner = useQuery(ownerQuery(contracts, tokenId, block))
  const isStaked = tokenId !== undefined && Boolean(staked.data?.includes(tokenId))
  const position = record.data ? { ...record.data, isStaked } : record.data
  return { position, owner: owner.data, loading: record.isLoading, farm: contracts.farm, positionManager: contracts.positionManager }
}

/** The farm when it holds this token id for the account (nothing until its ids are read). */
export function useStakedIn(tokenId: bigint | undefined, account: Address | undefined): Address | undefined {
  const { contracts, block } = usePositionContracts()
  const staked = useQuery(stakedIdsQuery(contracts, account, block))
  return tokenId !== undefined && staked.data?.includes(tokenId) ? contracts.farm : undefined
}

/** Uncollected fees as raw amounts of token0 and token1, or undefined while unknown. */
export function useV3PositionFees(tokenId: bigint | undefined): [bigint, bigint] | undefined {
  const { contracts, block } = usePositionContracts()
  const { data } = useQuery(feesQuery(contracts, tokenId, block))
  return data ?? undefined
}

/** The position's two tokens as the registry knows them (read from the chain when unlisted). */
export function usePositionTokens(record: Pick<PositionRecord, 'token0' | 'token1'> | null | undefined) {
  const token0 = Tokens_useToken(record?.token0)
  const token1 = Tokens_useToken(record?.token1)
  return { token0: token0 ?? undefined, token1: token1 ?? undefined }
}

export function usePositionPool(token0: Token | undefined, token1: Token | undefined, fee: FeeAmount | undefined): [PoolState, Pool | undefined] {
  const { chainId } = useActiveChainId()
  const block = useCurrentBlock()
  const { data, isLoading, isError } = useQuery(poolStateQuery(getViemClients(chainId as ChainId), chainId, token0, token1, fee, block))
  return useMemo(() => {
    if (!token0 || !token1 || !fee || token0.equals(token1)) return [token0 && token1 ? PoolState.INVALID : PoolState.LOADING, undefined]
    if (isError) return [PoolState.INVALID, undefined]
    if (isLoading) return [PoolState.LOADING, undefined]
    if (!data) return [PoolState.NOT_EXISTS, undefined]
    try {
      return [PoolState.EXISTS, new Pool(token0, token1, fee, data.sqrtPriceX96, data.liquidity, data.tick)]
    } catch {
      return [PoolState.NOT_EXISTS, undefined]
    }
  }, [token0, token1, fee, data, isLoading, isError])
}

/** Everything a position page builds on: the record, its tokens, its pool and the position itself. */
export function usePositionView(tokenId: bigint | undefined, account: Address | undefined) {
  const view = useV3PositionFromTokenId(tokenId, account)
  const { position: record } = view
  const { token0, token1 } = usePositionTokens(record)
  const [poolState, pool] = usePositionPool(token0, token1, record?.fee as FeeAmount | undefined)
  const position = useMemo(() => {
    if (!pool || !record) return undefined
    try {
      return new Position({ pool, liquidity: record.liquidity, tickLower: record.tickLower, tickUpper: record.tickUpper })
    } catch {
      return undefined
    }
  }, [pool, record])
  return { ...view, record, token0, token1, poolState, pool, position, notFound: tokenId === undefined || (!view.loading && record === null) }
}

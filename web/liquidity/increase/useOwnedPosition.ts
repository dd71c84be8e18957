import { useMemo } from 'react'
import { Position, type Pool } from '../../exchange'
import { NONFUNGIBLE_POSITION_MANAGER_ADDRESSES } from '../../frame/chains/contracts'
import type { ChainId } from '../../frame/chains/chainId'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import { positionManagerAbi } from '../../frame/contracts/abis'
import { useSingleCallResult } from '../../frame/multicall/hooks'

export interface PositionRecord {
  token0: `0x${string}`
  token1: `0x${string}`
  fee: number
  tickLower: number
  tickUpper: number
  liquidity: bigint
}

/** A token id from the address: a whole number without sign, else nothing. */
export function parseTokenId(text: unknown): bigint | undefined {
  if (typeof text !== 'string' || !/^\d{1,78}$/.test(text)) return undefined
  const id = BigInt(text)
  return id < 2n ** 256n ? id : undefined
}

/** The position manager's record of a token id and its owner. */
export function usePositionRecord(tokenId: bigint | undefined) {
  const { chainId } = useActiveChainId()
  const manager = NONFUNGIBLE_POSITION_MANAGER_ADDRESSES[chainId as ChainId]
  const contract = useMemo(() => (manager ? { abi: positionManagerAbi, address: manager } : undefined), [manager])
  const args = useMemo(() => (tokenId !== undefined ? [tokenId] : undefined), [tokenId])
  const positionState = useSingleCallResult(tokenId !== undefined ? contract : undefined, 'positions', args)
  const ownerState = useSingleCallResult(tokenId !== undefined ? contract : undefined, 'ownerOf', args)
  return useMemo(() => {
    const r = positionState.result as readonly unknown[] | undefined
    const record: PositionRecord | undefined = r
      ? {
          token0: r[2] as `0x${string}`,
          token1: r[3] as `0x${string}`,
          fee: Number(r[4]),
          tickLower: Number(r[5]),
          tickUpper: Number(r[6]),
          liquidity: r[7] as bigint,
        }
      : undefined
    return {
      loading: positionState.loading || ownerState.loading,
      // a burnt or never-minted id answers with a revert: no record
      missing: tokenId === undefined || (!positionState.loading && positionState.valid && !r),
      record,
      owner: ownerState.result as `0x${string}` | undefined,
    }
  }, [positionState, ownerState, tokenId])
}

/** The position built on its pool, once both are known and agree. */
export function positionOnPool(record: PositionRecord | undefined, pool: Pool | null | undefined): Position | undefined {
  if (!record || !pool || pool.fee !== record.fee) return undefined
  if (pool.token0.address.toLowerCase() !== record.token0.toLowerCase() || pool.token1.address.toLowerCase() !== record.token1.toLowerCase()) return undefined
  return new Position({ pool, liquidity: record.liquidity, tickLower: record.tickLower, tickUpper: record.tickUpper })
}

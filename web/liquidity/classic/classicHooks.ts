import { useQuery } from '@tanstack/react-query'
import type { Currency } from '../../exchange'
import { useCurrentBlock } from '../../frame/blocks/useBlock'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import type { ChainId } from '../../frame/chains/chainId'
import { getViemClients } from '../../frame/chains/clients'
import { PoolState } from '../../shared/liquidity'
import type { ClassicKind } from '../../shared/liquidity-forms/core/classicLiquidity'
import { readClassicHolding, readHeldPairsOfFactory, type ClassicHolding } from './classicReads'
import { V1_FACTORY_ADDRESSES } from '../../frame/chains/contracts'
import { keepPreviousBlock } from '../tx/keepPreviousBlock'

type Address = `0x${string}`

export function classicHoldingQuery(
  chainId: number,
  kind: ClassicKind,
  a: Currency | undefined,
  b: Currency | undefined,
  account: Address | undefined,
  block: number,
) {
  const valid = Boolean(a && b && !a.wrapped.equals(b.wrapped))
  const queryKey = ['liquidity', 'classic', chainId, kind, a?.wrapped.address, b?.wrapped.address, account, block]
  return {
    queryKey,
    queryFn: () => readClassicHolding(getViemClients(chainId as ChainId), kind, a!.wrapped, b!.wrapped, account),
    enabled: valid,
    placeholderData: keepPreviousBlock(queryKey),
    refetchOnWindowFocus: false,
  }
}

/** The pair of two currencies with the account's LP holding, re-read on every block. */
export function useClassicHolding(
  kind: ClassicKind,
  a: Currency | null | undefined,
  b: Currency | null | undefined,
  account: Address | undefined,
): [PoolState, ClassicHolding | undefined] {
  const { chainId } = useActiveChainId()
  const block = useCurrentBlock()
  const { data, isLoading, isError, isPlaceholderData } = useQuery(classicHoldingQuery(chainId, kind, a ?? undefined, b ?? undefined, account, block))
  if (a === null || b === null) return [PoolState.LOADING, undefined]
  if (!a || !b || a.wrapped.equals(b.wrapped)) return [PoolState.INVALID, undefined]
  if (isError) return [PoolState.NOT_EXISTS, undefined]
  if (isLoading || (isPlaceholderData && data === undefined)) return [PoolState.LOADING, undefined]
  if (!data) return [PoolState.NOT_EXISTS, undefined]
  return [PoolState.EXISTS, data]
}

/** Every v1 pair in which the account holds LP tokens, walked once per account and chain. */
export function useV1Holdings(account: Address | undefined) {
  const { chainId } = useActiveChainId()
  const factory = V1_FACTORY_ADDRESSES[chainId as ChainId]
  const { data, isLoading } = useQuery({
    queryKey: ['liquidity', 'v1-holdings', chainId, account],
    queryFn: async () => {
      try {
        return await readHeldPairsOfFactory(getViemClients(chainId as ChainId), factory!, account!)
      } catch (error) {
        console.error('V1 positions error', error)
        return []
      }
    },
    enabled: Boolean(account && factory),
    refetchOnWindowFocus: false,
  })
  return { pairs: data, loading: Boolean(account) && isLoading }
}

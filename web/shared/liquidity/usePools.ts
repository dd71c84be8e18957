import { useMemo } from 'react'
import { V3_POOL_ABI } from '../../routing/candidates/onchainPools'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import { V3_POOL_DEPLOYER_ADDRESSES, V3_POOL_INIT_CODE_HASHES, contractFor } from '../../frame/chains/contracts'
import { useMultipleContractSingleData } from '../../frame/multicall/hooks'
import type { Currency, FeeAmount } from '../../exchange'
import type { PoolState } from './lookupState'
import type { CachedPool } from './poolCache'
import { poolAddressOf, poolLookupResult, poolLookupTokens, type PoolKey } from './poolLookups'

/**
 * Concentrated pools of (currency A, currency B, fee) entries, read on chain
 * in one batch (`slot0` and `liquidity` of each pool).
 */
export function usePools(poolKeys: PoolKey[]): [PoolState, CachedPool | null][] {
  const { chainId } = useActiveChainId()
  const deployer = contractFor(V3_POOL_DEPLOYER_ADDRESSES, chainId)
  const initCodeHash = contractFor(V3_POOL_INIT_CODE_HASHES, chainId)
  const tokens = useMemo(() => poolKeys.map(poolLookupTokens), [poolKeys])
  const addresses = useMemo(() => tokens.map((t) => poolAddressOf(t, deployer, initCodeHash)), [tokens, deployer, initCodeHash])
  const slot0s = useMultipleContractSingleData(V3_POOL_ABI, addresses, 'slot0')
  const liquidities = useMultipleContractSingleData(V3_POOL_ABI, addresses, 'liquidity')
  return useMemo(() => tokens.map((t, i) => poolLookupResult(t, addresses[i], slot0s[i], liquidities[i])), [tokens, addresses, slot0s, liquidities])
}

/** The one-pool form of `usePools`. */
export function usePool(
  currencyA: Currency | undefined | null,
  currencyB: Currency | undefined | null,
  fee: FeeAmount | undefined,
): [PoolState, CachedPool | null] {
  const keys = useMemo<PoolKey[]>(() => [[currencyA, currencyB, fee]], [currencyA, currencyB, fee])
  return usePools(keys)[0]
}

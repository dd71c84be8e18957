import { useMemo } from 'react'
import { parseAbi } from 'viem'
import { CurrencyAmount, Pair, type Currency, type FeeAmount, type Pool, type Token } from '../../exchange'
import { V3_POOL_DEPLOYER_ADDRESSES, V3_POOL_INIT_CODE_HASHES } from '../../frame/chains/contracts'
import type { ChainId } from '../../frame/chains/chainId'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import { useMultipleContractSingleData, useSingleCallResult } from '../../frame/multicall/hooks'
import { erc20Abi } from '../../frame/tokens/abis'
import { PoolCache, PoolState, derivePairState, derivePoolState, pairFromReserves } from '../liquidity'

const POOL_STATE_ABI = parseAbi([
  'function slot0() view returns (uint160 sqrtPriceX96, int24 tick, uint16 observationIndex, uint16 observationCardinality, uint16 observationCardinalityNext, uint32 feeProtocol, bool unlocked)',
  'function liquidity() view returns (uint128)',
])
const PAIR_RESERVES_ABI = parseAbi(['function getReserves() view returns (uint112 reserve0, uint112 reserve1, uint32 blockTimestampLast)'])

function sortedTokens(a?: Currency | null, b?: Currency | null): [Token, Token] | undefined {
  const [ta, tb] = [a?.wrapped, b?.wrapped]
  if (!ta || !tb || ta.equals(tb)) return undefined
  return ta.sortsBefore(tb) ? [ta, tb] : [tb, ta]
}

/** Address of the concentrated pool of two currencies and a fee, or nothing when it cannot be formed. */
export function usePoolAddress(currencyA?: Currency | null, currencyB?: Currency | null, fee?: FeeAmount): `0x${string}` | undefined {
  const { chainId } = useActiveChainId()
  return useMemo(() => {
    const tokens = sortedTokens(currencyA, currencyB)
    const deployer = V3_POOL_DEPLOYER_ADDRESSES[chainId as ChainId]
    if (!tokens || fee === undefined || !deployer) return undefined
    try {
      return PoolCache.getPoolAddress(deployer, tokens[0], tokens[1], fee, V3_POOL_INIT_CODE_HASHES[chainId as ChainId])
    } catch {
      return undefined
    }
  }, [chainId, currencyA, currencyB, fee])
}

type Slot0 = { sqrtPriceX96: bigint; tick: number; feeProtocol: number }

/** Concentrated pools of (A, B, fee) entries from their `slot0` and `liquidity`, read in one batch. */
export function usePoolLookups(keys: [Currency | null | undefined, Currency | null | undefined, FeeAmount | undefined][]): [PoolState, Pool | null][] {
  const { chainId } = useActiveChainId()
  const deployer = V3_POOL_DEPLOYER_ADDRESSES[chainId as ChainId]
  const initCodeHash = V3_POOL_INIT_CODE_HASHES[chainId as ChainId]
  const entries = useMemo(
    () =>
      keys.map(([a, b, fee]) => {
        const tokens = sortedTokens(a, b)
        if (!tokens || fee === undefined || !deployer) return undefined
        try {
          return { tokens, fee, address: PoolCache.getPoolAddress(deployer, tokens[0], tokens[1], fee, initCodeHash) }
        } catch {
          return undefined
        }
      }),
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [deployer, initCodeHash, keys.map(([a, b, fee]) => `${a?.wrapped.address}:${b?.wrapped.address}:${fee}`).join('|')],
  )
  const addresses = useMemo(() => entries.map((e) => e?.address), [entries])
  const slot0s = useMultipleContractSingleData(POOL_STATE_ABI, addresses, 'slot0')
  const liquidities = useMultipleContractSingleData(POOL_STATE_ABI, addresses, 'liquidity')
  return useMemo(
    () =>
      entries.map((entry, i) => {
        if (!entry) return [PoolState.INVALID, null]
        const slot0 = slot0s[i]
        const liquidity = liquidities[i]
        const asSlot0 = (r: unknown): Slot0 | null => {
          if (!Array.isArray(r)) return (r as Slot0 | null) ?? null
          return { sqrtPriceX96: r[0] as bigint, tick: Number(r[1]), feeProtocol: Number(r[5]) }
        }
        return derivePoolState(
          entry.address,
          { valid: slot0.valid, loading: slot0.loading, result: asSlot0(slot0.result) },
          {
            valid: liquidity.valid,
            loading: liquidity.loading,
            result: (Array.isArray(liquidity.result) ? liquidity.result[0] : liquidity.result) as bigint | null,
          },
          (s, l) => PoolCache.getPool(entry.tokens[0], entry.tokens[1], entry.fee, s.sqrtPriceX96, l, s.tick, s.feeProtocol),
        )
      }),
    [entries, slot0s, liquidities],
  )
}

/** The classic pair of two currencies of a kind from its reserves. */
export function usePairLookup(currencyA?: Currency | null, currencyB?: Currency | null, kind: 'v1' | 'v2' = 'v2'): [PoolState, Pair | null] {
  const tokens = useMemo(() => {
    const [ta, tb] = [currencyA?.wrapped, currencyB?.wrapped]
    return { tokenA: ta, tokenB: tb }
  }, [currencyA, currencyB])
  const address = useMemo(() => {
    const { tokenA, tokenB } = tokens
    if (!tokenA || !tokenB || tokenA.equals(tokenB)) return undefined
    try {
      return Pair.getAddress(tokenA, tokenB, kind === 'v2')
    } catch (error) {
      console.error(error)
      return undefined
    }
  }, [tokens, kind])
  const addresses = useMemo(() => [address], [address])
  const [reserves] = useMultipleContractSingleData(PAIR_RESERVES_ABI, addresses, 'getReserves')
  return useMemo(() => {
    const { tokenA, tokenB } = tokens
    if (!address || !tokenA || !tokenB || tokenA.equals(tokenB)) return [PoolState.INVALID, null]
    return derivePairState(
      { tokenA, tokenB },
      {
        valid: reserves?.valid ?? false,
        loading: reserves?.loading ?? false,
        result: (reserves?.result as readonly [bigint, bigint, number] | undefined) ?? null,
      },
      (r) => pairFromReserves(tokenA, tokenB, r, kind),
    )
  }, [tokens, address, reserves, kind])
}

/** The total supply of a token (the LP token of a pair, here). */
export function useTotalSupply(token?: Token | null): CurrencyAmount<Token> | undefined {
  const contract = useMemo(() => (token ? { abi: erc20Abi, address: token.address } : undefined), [token])
  const { result } = useSingleCallResult(contract, 'totalSupply')
  return useMemo(() => {
    const value = Array.isArray(result) ? result[0] : result
    return token && typeof value === 'bigint' ? CurrencyAmount.fromRawAmount(token, value) : undefined
  }, [token, result])
}

import { useMemo } from 'react'
import { CurrencyAmount, type Currency, type FeeAmount, type Token } from '../../exchange'
import { V3_POOL_DEPLOYER_ADDRESSES, V3_POOL_INIT_CODE_HASHES, contractFor } from '../../frame/chains/contracts'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import { useSingleCallResult } from '../../frame/multicall/hooks'
import { erc20Abi } from '../../frame/tokens/abis'
import { poolAddressOf, poolLookupTokens } from '../liquidity/poolLookups'

/** Address of the concentrated pool of two currencies and a fee, or nothing when it cannot be formed. */
export function usePoolAddress(currencyA?: Currency | null, currencyB?: Currency | null, fee?: FeeAmount): `0x${string}` | undefined {
  const { chainId } = useActiveChainId()
  return useMemo(
    () =>
      poolAddressOf(
        poolLookupTokens([currencyA, currencyB, fee]),
        contractFor(V3_POOL_DEPLOYER_ADDRESSES, chainId),
        contractFor(V3_POOL_INIT_CODE_HASHES, chainId),
      ),
    [chainId, currencyA, currencyB, fee],
  )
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

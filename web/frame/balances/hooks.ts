import { useMemo } from 'react'
import { isAddress } from 'viem'
import { useAccount } from 'wagmi'
import { CurrencyAmount, type Currency, type Token } from '../../exchange'
import { MULTICALL_ADDRESSES } from '../chains/contracts'
import type { ChainId } from '../chains/chainId'
import { multicall3Abi } from '../../routing/contracts/abis'
import { useMultipleContractSingleData, useSingleContractMultipleData } from '../multicall/hooks'
import { useActiveChainId } from '../chains/active/useActiveChainId'
import { useAllTokens } from '../tokens/hooks'
import { erc20Abi } from '../tokens/abis'

type Amounts = Record<string, CurrencyAmount<Token> | undefined>

export function useTokenBalancesWithLoadingIndicator(account?: string, tokens?: (Token | undefined)[]): [Amounts, boolean] {
  const valid = useMemo(() => (tokens ?? []).filter((t): t is Token => Boolean(t && isAddress(t.address, { strict: false }))), [tokens])
  const addresses = useMemo(() => valid.map((t) => t.address), [valid])
  const args = useMemo(() => (account ? [account] : undefined), [account])
  const states = useMultipleContractSingleData(erc20Abi, addresses, 'balanceOf', args, { enabled: Boolean(account) })
  const loading = states.some((s) => s.loading)
  const amounts = useMemo(() => {
    const out: Amounts = {}
    if (!account) return out
    valid.forEach((token, i) => {
      const value = states[i]?.result as bigint | undefined
      if (typeof value === 'bigint') out[token.address] = CurrencyAmount.fromRawAmount(token, value)
    })
    return out
  }, [account, valid, states])
  return [amounts, loading]
}

export function useTokenBalances(account?: string, tokens?: (Token | undefined)[]): Amounts {
  return useTokenBalancesWithLoadingIndicator(account, tokens)[0]
}

export function useTokenBalance(account?: string, token?: Token): CurrencyAmount<Token> | undefined {
  const list = useMemo(() => [token], [token])
  return useTokenBalances(account, list)[token?.address ?? '']
}

function useNativeBalances(accounts: (string | undefined)[]) {
  const { chainId } = useActiveChainId()
  const multicallAddress = MULTICALL_ADDRESSES[chainId as ChainId]
  const contract = useMemo(() => (multicallAddress ? { abi: multicall3Abi, address: multicallAddress } : undefined), [multicallAddress])
  const args = useMemo(() => accounts.filter((a): a is string => Boolean(a && isAddress(a))).map((a) => [a]), [accounts])
  return useSingleContractMultipleData(contract, 'getEthBalance', args)
}

export function useCurrencyBalances(account?: string, currencies?: (Currency | undefined | null)[]): (CurrencyAmount<Currency> | undefined)[] {
  const tokens = useMemo(() => (currencies ?? []).filter((c): c is Token => Boolean(c?.isToken)), [currencies])
  const tokenBalances = useTokenBalances(account, tokens)
  const hasNative = (currencies ?? []).some((c) => c?.isNative)
  const nativeAccounts = useMemo(() => (hasNative ? [account] : []), [hasNative, account])
  const [nativeState] = useNativeBalances(nativeAccounts)
  return useMemo(
    () =>
      (currencies ?? []).map((c) => {
        if (!account || !c) return undefined
        if (c.isToken) return tokenBalances[(c as Token).address]
        const value = nativeState?.result as bigint | undefined
        return typeof value === 'bigint' ? CurrencyAmount.fromRawAmount(c, value) : undefined
      }),
    [account, currencies, tokenBalances, nativeState],
  )
}

export function useCurrencyBalance(account?: string, currency?: Currency | null) {
  const list = useMemo(() => [currency], [currency])
  return useCurrencyBalances(account, list)[0]
}

export function useAllTokenBalances(): [Amounts, boolean] {
  const { address } = useAccount()
  const all = useAllTokens()
  const tokens = useMemo(() => Object.values(all), [all])
  return useTokenBalancesWithLoadingIndicator(address, tokens)
}

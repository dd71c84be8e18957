import { useCallback, useMemo } from 'react'
import { useAccount } from 'wagmi'
import { Token, type Currency } from '../../exchange'
import type { ChainId } from '../../frame/chains/chainId'
import { WNATIVE } from '../../frame/chains/tokens'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import { useCurrencyBalance } from '../../frame/balances/hooks'
import { useTransactionAdder } from '../../frame/transactions/hooks'
import { useCallWithGasPrice } from '../../frame/transactions/useCallWithGasPrice'
import { WrapType, getWrapType, planWrap } from '../execution'

function useWrappedNative(): Token | undefined {
  const { chainId } = useActiveChainId()
  return useMemo(() => {
    const info = WNATIVE[chainId as ChainId]
    return info ? new Token(info.chainId, info.address, info.decimals, info.symbol, info.name) : undefined
  }, [chainId])
}

export function useIsWrapping(inputCurrency: Currency | undefined, outputCurrency: Currency | undefined): boolean {
  return getWrapType(inputCurrency, outputCurrency, useWrappedNative()) !== WrapType.NOT_APPLICABLE
}

/** Wrapping and unwrapping the native currency; failures are logged only, as the wallet shows them. */
export function useWrapCallback(inputCurrency: Currency | undefined, outputCurrency: Currency | undefined, typedValue: string) {
  const { address: account } = useAccount()
  const wrapped = useWrappedNative()
  const balance = useCurrencyBalance(account, inputCurrency)
  const { callWithGasPrice } = useCallWithGasPrice()
  const addTransaction = useTransactionAdder()
  const wrapType = getWrapType(inputCurrency, outputCurrency, wrapped)
  const { plan, inputError } = planWrap({
    wrapType,
    inputCurrency,
    typedValue,
    balance: balance ?? undefined,
    nativeSymbol: inputCurrency?.isNative ? (inputCurrency.symbol ?? '') : (outputCurrency?.symbol ?? ''),
    wrappedSymbol: wrapped?.symbol ?? '',
  })

  const execute = useCallback(async () => {
    if (!plan || !wrapped) return undefined
    try {
      const { call } = plan
      const response =
        call.functionName === 'deposit'
          ? await callWithGasPrice({ address: wrapped.address, abi: call.abi }, 'deposit', [], { value: call.value })
          : await callWithGasPrice({ address: wrapped.address, abi: call.abi }, 'withdraw', call.args)
      addTransaction(response, { summary: plan.summary, translatableSummary: { text: plan.translatableText, data: plan.data }, type: plan.type })
      return response
    } catch (error) {
      console.error(plan.failureLog, error)
      return undefined
    }
  }, [plan, wrapped, callWithGasPrice, addTransaction])

  return { wrapType, execute: plan ? execute : undefined, inputError }
}

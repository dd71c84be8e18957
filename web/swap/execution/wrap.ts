import { tryParseAmount, type Currency, type CurrencyAmount, type Token } from '../../exchange'
import { WRAPPED_NATIVE_ABI } from './abis'

export enum WrapType {
  NOT_APPLICABLE = 0,
  WRAP = 1,
  UNWRAP = 2,
}

/** Native to its wrapped token wraps, the reverse unwraps; any other pair is a swap. */
export function getWrapType(input: Currency | undefined, output: Currency | undefined, wrappedNative: Token | undefined): WrapType {
  if (!input || !output || !wrappedNative) return WrapType.NOT_APPLICABLE
  if (input.isNative && input.chainId === wrappedNative.chainId && output.equals(wrappedNative)) return WrapType.WRAP
  if (output.isNative && output.chainId === wrappedNative.chainId && input.equals(wrappedNative)) return WrapType.UNWRAP
  return WrapType.NOT_APPLICABLE
}

export interface WrapPlan {
  call:
    | { abi: typeof WRAPPED_NATIVE_ABI; functionName: 'deposit'; args: readonly []; value: bigint }
    | { abi: typeof WRAPPED_NATIVE_ABI; functionName: 'withdraw'; args: readonly [bigint] }
  summary: string
  translatableText: string
  data: Record<string, string>
  type?: 'wrap'
  failureLog: string
}

/**
 * What a wrap or unwrap sends and records, or the input error that stops it
 * (also when nothing is typed).
 */
export function planWrap(args: {
  wrapType: WrapType
  inputCurrency: Currency | undefined
  typedValue: string
  balance: CurrencyAmount<Currency> | undefined
  nativeSymbol: string
  wrappedSymbol: string
}): { plan?: WrapPlan; inputError?: string } {
  const { wrapType, inputCurrency, balance } = args
  if (wrapType === WrapType.NOT_APPLICABLE || !inputCurrency) return {}
  const amount = tryParseAmount(args.typedValue, inputCurrency)
  if (!amount || !balance || balance.lessThan(amount)) return { inputError: `Insufficient ${inputCurrency.symbol} balance` }
  const shown = amount.toSignificant(6)
  const data = { amount: shown, native: args.nativeSymbol, wrap: args.wrappedSymbol }
  if (wrapType === WrapType.WRAP) {
    return {
      plan: {
        call: { abi: WRAPPED_NATIVE_ABI, functionName: 'deposit', args: [], value: amount.quotient },
        summary: `Wrap ${shown} ${args.nativeSymbol} to ${args.wrappedSymbol}`,
        translatableText: 'Wrap %amount% %native% to %wrap%',
        data,
        type: 'wrap',
        failureLog: 'Could not deposit',
      },
    }
  }
  return {
    plan: {
      call: { abi: WRAPPED_NATIVE_ABI, functionName: 'withdraw', args: [amount.quotient] },
      summary: `Unwrap ${shown} ${args.wrappedSymbol} to ${args.nativeSymbol}`,
      translatableText: 'Unwrap %amount% %wrap% to %native%',
      data,
      failureLog: 'Could not withdraw',
    },
  }
}

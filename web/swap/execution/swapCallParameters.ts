import { encodeFunctionData } from 'viem'
import { TradeType, toHex, type SmartTrade } from '../../exchange'
import { SMART_ROUTER_ABI } from './smartRouterAbi'
import { encodeSwaps, resolveRouterRecipient } from './encodeSwaps'
import { riskOfPartialFill } from './partialFill'
import type { Hex, MethodParameters, SwapOptions } from './types'

export const MISSING_RECIPIENT = 'A recipient is needed when the router pays out the output'

const BYTES32 = /^0x[0-9a-fA-F]{64}$/
const DECIMAL = /^\d+$/

function parseDeadline(deadline: bigint | number | string): bigint {
  if (typeof deadline === 'bigint' && deadline >= 0n) return deadline
  if (typeof deadline === 'number' && Number.isSafeInteger(deadline) && deadline >= 0) return BigInt(deadline)
  if (typeof deadline === 'string' && DECIMAL.test(deadline)) return BigInt(deadline)
  throw new Error(`${String(deadline)} is not a valid deadline.`)
}

/** Wraps the calls with the deadline, or the block hash the chain must still have, or bare. */
export function wrapInMulticall(calls: Hex[], deadlineOrPreviousBlockhash: SwapOptions['deadlineOrPreviousBlockhash']): Hex {
  const guard = deadlineOrPreviousBlockhash
  if (guard === undefined || guard === null) {
    return calls.length === 1 ? calls[0] : encodeFunctionData({ abi: SMART_ROUTER_ABI, functionName: 'multicall', args: [calls] })
  }
  if (typeof guard === 'string' && guard.startsWith('0x')) {
    if (!BYTES32.test(guard)) throw new Error(`${guard} is not valid bytes32.`)
    return encodeFunctionData({ abi: SMART_ROUTER_ABI, functionName: 'multicall', args: [guard.toLowerCase() as Hex, calls] })
  }
  return encodeFunctionData({ abi: SMART_ROUTER_ABI, functionName: 'multicall', args: [parseDeadline(guard), calls] })
}

/** The one transaction for the smart router: every route, the payout, a refund where native input may be left over. */
export function swapCallParameters(trades: SmartTrade | SmartTrade[], options: SwapOptions): MethodParameters {
  const encoded = encodeSwaps(trades, options)
  const { sampleTrade, minimumAmountOut, totalAmountIn } = encoded
  const calls = [...encoded.calldatas]
  const list = Array.isArray(trades) ? trades : [trades]

  if (encoded.routerMustCustody) {
    // the closing payout takes the address literally: the sender marker there would send the output to address 1
    if (!options.recipient) throw new Error(MISSING_RECIPIENT)
    const recipient = resolveRouterRecipient(options.recipient)
    calls.push(
      encoded.outputIsNative
        ? encodeFunctionData({ abi: SMART_ROUTER_ABI, functionName: 'unwrapWETH9', args: [minimumAmountOut.quotient, recipient] })
        : encodeFunctionData({
            abi: SMART_ROUTER_ABI,
            functionName: 'sweepToken',
            args: [sampleTrade.outputAmount.currency.wrapped.address, minimumAmountOut.quotient, recipient],
          }),
    )
  }
  if (encoded.inputIsNative && (sampleTrade.tradeType === TradeType.EXACT_OUTPUT || list.some(riskOfPartialFill))) {
    calls.push(encodeFunctionData({ abi: SMART_ROUTER_ABI, functionName: 'refundETH' }))
  }

  return {
    calldata: wrapInMulticall(calls, options.deadlineOrPreviousBlockhash),
    value: toHex(encoded.inputIsNative ? totalAmountIn.quotient : 0n),
  }
}

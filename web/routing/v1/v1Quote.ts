import type { ReadClient } from '../chain/createReadClient'
import { parseAbi, zeroAddress } from 'viem'
import { CurrencyAmount, Percent, Price, type Currency, type V1DirectTrade } from '../../exchange'

/** What a one-hop V1 quote gives for an input, before it is dressed as a quote. */
export interface V1QuoteNumbers {
  amountOut: bigint
  /** Absent when the impact cannot be computed. */
  priceImpact?: Percent
}

/**
 * The V1 pair's 1 % fee math: the input after fee, the constant-product
 * output (0 when the pool is empty), and the impact against the spot output.
 */
export function computeV1QuoteNumbers(amountIn: bigint, reserveIn: bigint, reserveOut: bigint): V1QuoteNumbers {
  const afterFee = (amountIn * 99n) / 100n
  const denominator = reserveIn + afterFee
  const amountOut = denominator === 0n ? 0n : (afterFee * reserveOut) / denominator
  let priceImpact: Percent | undefined
  try {
    const spot = (afterFee * reserveOut) / reserveIn
    priceImpact = spot > amountOut ? new Percent(spot - amountOut, spot) : new Percent(0n, 1n)
  } catch {
    priceImpact = undefined
  }
  return { amountOut, priceImpact }
}

export const V1_FACTORY_ABI = parseAbi(['function getPair(address, address) view returns (address)'])
export const V1_PAIR_ABI = parseAbi([
  'function token0() view returns (address)',
  'function token1() view returns (address)',
  'function getReserves() view returns (uint112 reserve0, uint112 reserve1, uint32 blockTimestampLast)',
])

export type V1Quote = Omit<V1DirectTrade, 'isV1' | 'priceImpact'> & { priceImpact?: Percent }

/** A one-hop quote through the V1 pair of the two currencies, or null when there is none or anything fails. */
export async function fetchV1Quote(
  client: ReadClient,
  factory: `0x${string}`,
  amount: CurrencyAmount<Currency>,
  outputCurrency: Currency,
): Promise<V1Quote | null> {
  try {
    const input = amount.currency.wrapped
    const output = outputCurrency.wrapped
    const pair = await client.readContract({
      address: factory,
      abi: V1_FACTORY_ABI,
      functionName: 'getPair',
      args: [input.address as `0x${string}`, output.address as `0x${string}`],
    })
    if (!pair || pair === zeroAddress) return null
    const [token0, , reserves] = await Promise.all([
      client.readContract({ address: pair, abi: V1_PAIR_ABI, functionName: 'token0' }),
      client.readContract({ address: pair, abi: V1_PAIR_ABI, functionName: 'token1' }),
      client.readContract({ address: pair, abi: V1_PAIR_ABI, functionName: 'getReserves' }),
    ])
    const inputIsToken0 = token0.toLowerCase() === input.address.toLowerCase()
    const [reserveIn, reserveOut] = inputIsToken0 ? [reserves[0], reserves[1]] : [reserves[1], reserves[0]]
    const amountIn = amount.quotient
    const { amountOut, priceImpact } = computeV1QuoteNumbers(amountIn, reserveIn, reserveOut)
    // out ÷ in; a zero input has no price, shown as 1
    const executionPrice =
      amountIn === 0n ? new Price(amount.currency, outputCurrency, 1n, 1n) : new Price(amount.currency, outputCurrency, amountIn, amountOut)
    return {
      inputAmount: amount,
      outputAmount: CurrencyAmount.fromRawAmount(outputCurrency, amountOut),
      route: [amount.currency, outputCurrency],
      executionPrice,
      priceImpact,
    }
  } catch {
    return null
  }
}

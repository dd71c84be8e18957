import { Percent, type CurrencyAmount, type Token } from '../../exchange'
import type { ClassicHolding } from './classicReads'

/** Each token's share of the reserves for the balance; none while the supply reads below the balance. */
export function pooledAmounts({ pair, totalSupply, balance }: ClassicHolding): [CurrencyAmount<Token> | undefined, CurrencyAmount<Token> | undefined] {
  if (totalSupply.quotient < balance.quotient || totalSupply.quotient === 0n) return [undefined, undefined]
  return [pair.getLiquidityValue(pair.token0, totalSupply, balance), pair.getLiquidityValue(pair.token1, totalSupply, balance)]
}

/** The balance's share of the supply in percent to the decimals, "<0.01" when that rounds to zero. */
export function shareText(balance: CurrencyAmount<Token>, totalSupply: CurrencyAmount<Token>, decimals: number): string {
  if (totalSupply.quotient === 0n) return '0'
  const share = new Percent(balance.quotient, totalSupply.quotient)
  const text = share.toFixed(decimals)
  if (balance.quotient > 0n && Number(text) === 0) return `<${(10 ** -decimals).toFixed(decimals)}`
  return text
}

import { Percent, type Currency, type CurrencyAmount, type Price } from '../../../exchange'
import { formatCurrencyAmount } from '../../liquidity'

const ONE_BASIS_POINT = new Percent(1n, 10000n)

/** The share text of the classic forms: "100" for a first deposit with a price, "<0.01" below a basis point, else 2 decimals. */
export function poolShareText(noLiquidity: boolean, price: Price<Currency, Currency> | undefined, share: Percent | undefined): string {
  if (noLiquidity && price) return '100'
  if (!share) return '0'
  if (share.lessThan(ONE_BASIS_POINT)) return '<0.01'
  return share.toFixed(2)
}

type Amount = CurrencyAmount<Currency> | undefined

/** "Supplying" with both amounts and symbols, to the given significant digits. */
export function supplyingText(amountA: Amount, amountB: Amount, significantDigits = 6): string {
  const part = (amount: Amount) => `${formatCurrencyAmount(amount, significantDigits)} ${amount?.currency.symbol ?? ''}`
  return `Supplying ${part(amountA)} and ${part(amountB)}`
}

/** The recorded summary of a classic add: "Add", both amounts (3 significant digits) and symbols. */
export function classicAddSummary(amountA: CurrencyAmount<Currency>, amountB: CurrencyAmount<Currency>) {
  const data = {
    amountA: amountA.toSignificant(3),
    symbolA: amountA.currency.symbol ?? '',
    amountB: amountB.toSignificant(3),
    symbolB: amountB.currency.symbol ?? '',
  }
  return {
    summary: `Add ${data.amountA} ${data.symbolA} and ${data.amountB} ${data.symbolB}`,
    translatableSummary: { text: 'Add %amountA% %symbolA% and %amountB% %symbolB%', data },
  }
}

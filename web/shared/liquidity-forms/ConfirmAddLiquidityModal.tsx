import { Native, type Currency, type CurrencyAmount, type Percent, type Price, type Token } from '../../exchange'
import { formatCurrencyAmount, getLPSymbol } from '../liquidity'
import { CommitButton } from '../../frame/wallet/CommitButton'
import { TransactionDialog, TransactionErrorContent } from './TransactionDialog'

export interface ConfirmAddLiquidityModalProps {
  isOpen: boolean
  onDismiss: () => void
  attemptingTxn: boolean
  hash?: string
  pendingText: string
  price?: Price<Currency, Currency>
  currencyA?: Currency
  currencyB?: Currency
  noLiquidity: boolean
  /** The slippage the minimums use, in basis points. */
  allowedSlippage: number
  parsedAmountA?: CurrencyAmount<Currency>
  parsedAmountB?: CurrencyAmount<Currency>
  liquidityErrorMessage?: string
  onAdd: () => void
  poolTokenPercentage?: Percent
  liquidityMinted?: CurrencyAmount<Token>
  chainId: number
}

/** "A-B LP" of two currencies, the wrapped native shown as native. */
export function lpSymbolOf(currencyA: Currency | undefined, currencyB: Currency | undefined, chainId: number): string {
  const native = Native.onChain(chainId)
  return getLPSymbol(currencyA?.symbol ?? '', currencyB?.symbol ?? '', { nativeSymbol: native.symbol ?? '', wrappedNativeSymbol: native.wrapped.symbol ?? '' })
}

/** The share of A's value in the deposit (A in B units over that plus B), one half without B. */
export function depositRing(amountA?: CurrencyAmount<Currency>, amountB?: CurrencyAmount<Currency>, price?: Price<Currency, Currency>): number {
  if (!amountA || !amountB || !price) return 0.5
  const aInB = Number(amountA.toExact()) * Number(price.toSignificant(4))
  const total = aInB + Number(amountB.toExact())
  return total > 0 ? aInB / total : 0.5
}

/** The confirmation of a classic deposit: what is received, the share, the inputs and rates. */
export function ConfirmAddLiquidityModal(props: ConfirmAddLiquidityModalProps) {
  const { currencyA, currencyB, noLiquidity, price, parsedAmountA, parsedAmountB, liquidityMinted, poolTokenPercentage } = props
  const lpSymbol = lpSymbolOf(currencyA, currencyB, props.chainId)
  const content = () =>
    props.liquidityErrorMessage ? (
      <TransactionErrorContent message={props.liquidityErrorMessage} onDismiss={props.onDismiss} />
    ) : (
      <>
        <div id="confirm-liquidity-minted">
          <span>{lpSymbol}</span>{' '}
          <strong className="amount" data-raw={liquidityMinted?.quotient.toString()}>
            {formatCurrencyAmount(liquidityMinted, 6)}
          </strong>
        </div>
        <div id="confirm-pool-share">
          Your share in the pair <strong>{noLiquidity ? '100' : (poolTokenPercentage?.toSignificant(4) ?? '0')}%</strong>
        </div>
        <div id="confirm-inputs">
          <div>Input</div>
          <progress max={1} value={depositRing(parsedAmountA, parsedAmountB, price)} />
          <div className="input-a" data-raw={parsedAmountA?.quotient.toString()}>
            {formatCurrencyAmount(parsedAmountA, 6)} {currencyA?.symbol}
          </div>
          <div className="input-b" data-raw={parsedAmountB?.quotient.toString()}>
            {formatCurrencyAmount(parsedAmountB, 6)} {currencyB?.symbol}
          </div>
        </div>
        <div id="confirm-rates">
          <div>Rates</div>
          <div>{`1 ${currencyA?.symbol} = ${price?.toSignificant(4) ?? '-'} ${currencyB?.symbol}`}</div>
          <div>{`1 ${currencyB?.symbol} = ${price && price.numerator !== 0n ? price.invert().toSignificant(4) : '-'} ${currencyA?.symbol}`}</div>
        </div>
        <CommitButton id="confirm-add-liquidity" onClick={props.onAdd}>
          {noLiquidity ? 'Create Pair & Supply' : 'Confirm Supply'}
        </CommitButton>
      </>
    )
  return (
    <TransactionDialog
      isOpen={props.isOpen}
      title={noLiquidity ? 'You are creating a trading pair' : 'You will receive'}
      onDismiss={props.onDismiss}
      attemptingTxn={props.attemptingTxn}
      hash={props.hash}
      pendingText={props.pendingText}
      content={content}
    />
  )
}

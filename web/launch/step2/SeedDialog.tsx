import type { Currency, CurrencyAmount, Price, Token } from '../../exchange'
import { getBlockExploreLink } from '../../frame/chains/explorer'
import { Modal_Modal } from '../../frame/ui/modal/Modal'
import { ModalV2 } from '../../frame/ui/modal/ModalV2'
import { CommitButton } from '../../frame/wallet/CommitButton'
import { formatCurrencyAmount } from '../../shared/liquidity'
import { lpSymbolOf } from '../../shared/liquidity-forms/ConfirmAddLiquidityModal'
import { TransactionErrorContent } from '../../shared/liquidity-forms/TransactionDialog'
import { supplyingText } from '../../shared/liquidity-forms/core/classicTexts'
import { DialogBody, Row } from '../ui/styles'

export interface SeedAttempt {
  sending: boolean
  hash?: `0x${string}`
  confirmed: boolean
  error?: string
}

interface SeedDialogProps {
  isOpen: boolean
  onDismiss: () => void
  attempt: SeedAttempt
  noLiquidity: boolean
  amountA?: CurrencyAmount<Currency>
  amountB?: CurrencyAmount<Currency>
  price?: Price<Currency, Currency>
  liquidityMinted?: CurrencyAmount<Token>
  lpBalance?: CurrencyAmount<Token>
  chainId: number
  onSeed: () => void
  onContinue: () => void
  onAddMore: () => void
}

/** The seeding dialog: the deposit to confirm, the wallet wait, the failure, or the confirmed seeding. */
export function SeedDialog(props: SeedDialogProps) {
  const { attempt, amountA, amountB, price } = props
  const title = attempt.confirmed ? 'Transaction Confirmed' : props.noLiquidity ? 'Creating Trading Pair' : 'Add Liquidity'
  const symbolA = amountA?.currency.symbol
  const symbolB = amountB?.currency.symbol
  let content
  if (attempt.error) content = <TransactionErrorContent message={attempt.error} onDismiss={props.onDismiss} />
  else if (attempt.confirmed)
    content = (
      <>
        <div aria-hidden style={{ fontSize: 64, textAlign: 'center' }}>
          ✓
        </div>
        <h3>Liquidity Confirmed!</h3>
        <span>
          LP Tokens:{' '}
          <span id="seeded-lp-balance" data-raw={props.lpBalance?.quotient.toString()}>
            {formatCurrencyAmount(props.lpBalance, 6)}
          </span>
        </span>
        {attempt.hash && (
          <a href={getBlockExploreLink(attempt.hash, 'transaction', props.chainId)} target="_blank" rel="noreferrer noopener">
            View on Explorer
          </a>
        )}
        <Row>
          <button type="button" id="seed-continue-to-step3" onClick={props.onContinue}>
            Continue to Step 3 →
          </button>
          <button type="button" onClick={props.onAddMore}>
            Add More Liquidity
          </button>
        </Row>
      </>
    )
  else if (attempt.sending || attempt.hash)
    content = (
      <div id="confirmation-pending">
        <h3>Waiting For Confirmation</h3>
        <p>{supplyingText(amountA, amountB)}</p>
      </div>
    )
  else
    content = (
      <>
        <div id="confirm-liquidity-minted">
          <span>{lpSymbolOf(amountA?.currency, amountB?.currency, props.chainId)}</span>{' '}
          <strong className="amount" data-raw={props.liquidityMinted?.quotient.toString()}>
            {formatCurrencyAmount(props.liquidityMinted, 6)}
          </strong>
        </div>
        <div id="confirm-inputs">
          <div className="input-a" data-raw={amountA?.quotient.toString()}>
            {formatCurrencyAmount(amountA, 6)} {symbolA}
          </div>
          <div className="input-b" data-raw={amountB?.quotient.toString()}>
            {formatCurrencyAmount(amountB, 6)} {symbolB}
          </div>
        </div>
        <div id="confirm-rates">
          <div>{`1 ${symbolA} = ${price?.toSignificant(4) ?? '-'} ${symbolB}`}</div>
          <div>{`1 ${symbolB} = ${price && price.numerator !== 0n ? price.invert().toSignificant(4) : '-'} ${symbolA}`}</div>
          <div>Slippage tolerance 3%</div>
        </div>
        <CommitButton id="confirm-seed-liquidity" onClick={props.onSeed}>
          {props.noLiquidity ? 'Create Pair & Supply' : 'Confirm Supply'}
        </CommitButton>
      </>
    )
  return (
    <ModalV2 isOpen={props.isOpen} onDismiss={props.onDismiss}>
      <Modal_Modal title={title} onDismiss={props.onDismiss}>
        <DialogBody id="seed-dialog">{content}</DialogBody>
      </Modal_Modal>
    </ModalV2>
  )
}

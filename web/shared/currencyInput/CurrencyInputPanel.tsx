import type { ReactNode } from 'react'
import styled from 'styled-components'
import { useAccount } from 'wagmi'
import type { Currency, CurrencyAmount, Pair, Token } from '../../exchange'
import { useCurrencyBalance } from '../../frame/balances/hooks'
import { CurrencySearchModal } from '../../frame/search/CurrencySearchModal'
import { CurrencyLogo } from '../../frame/tokens/CurrencyLogo'
import { lazyPart } from '../../frame/ui/lazyPart'
import { Modal_useModal } from '../../frame/ui/modal/useModal'
import { maxAmountSpend } from '../liquidity/maxAmountSpend'
import type { PriceChartModalProps } from '../priceChart/PriceChartModal'
import { CopyAddressButton } from './CopyAddressButton'
import { NumericalInput } from './NumericalInput'
import { balanceText, shortSymbol } from './panelTexts'
import { UsdValueLine } from './UsdValueLine'

// The 24h chart dialog (and its date formatting) loads when it is first opened.
const PriceChartModal = lazyPart<PriceChartModalProps>(() => import('../priceChart/PriceChartModal').then((m) => m.PriceChartModal))

const Panel = styled.div<{ $error?: boolean }>`
  display: flex;
  flex-direction: column;
  gap: 6px;
  padding: 12px 16px;
  border-radius: 16px;
  background: var(--colors-input, rgba(0, 0, 0, 0.2));
  border: 1px solid ${({ $error }) => ($error ? '#ED4B9E' : 'transparent')};
`
const Row = styled.div`
  display: flex;
  align-items: center;
  justify-content: space-between;
  gap: 8px;
`
const CurrencyButton = styled.button`
  display: inline-flex;
  align-items: center;
  gap: 6px;
  padding: 4px 8px;
  border: 0;
  border-radius: 12px;
  background: transparent;
  color: inherit;
  font-weight: 600;
  cursor: pointer;
  &:disabled {
    cursor: default;
  }
`
const IconButton = styled.button`
  background: none;
  border: 0;
  color: inherit;
  cursor: pointer;
  padding: 2px;
`
const Subtle = styled.div<{ $clickable?: boolean }>`
  font-size: 12px;
  color: var(--colors-textSubtle, #7a6eaa);
  cursor: ${({ $clickable }) => ($clickable ? 'pointer' : 'default')};
`

export interface CurrencyInputPanelProps {
  label?: ReactNode
  /** The amount text, without grouping commas. */
  value: string
  onUserInput: (value: string) => void
  onInputBlur?: () => void
  /** Called from the balance line with the most that may be entered (`maxAmountSpend` of the balance). */
  onMax?: (max: CurrencyAmount<Currency> | undefined) => void
  onCurrencySelect?: (currency: Currency) => void
  currency?: Currency | null
  otherCurrency?: Currency | null
  disableCurrencySelect?: boolean
  hideBalance?: boolean
  /** A liquidity pair shown instead of a currency. */
  pair?: Pair | null
  id?: string
  disabled?: boolean
  error?: boolean
  showCommonBases?: boolean
  /** Accepted for callers that name the kind of common bases; the token dialog shows its one list. */
  commonBasesType?: string
  showSearchInput?: boolean
  tokensToShow?: Record<string, Token>
  showUSD?: boolean
  /** Replaces the built-in 24-hour chart dialog. */
  onPresentChartModal?: () => void
}

function CurrencyButtonContent({ currency, pair }: { currency?: Currency | null; pair?: Pair | null }) {
  if (pair) {
    return (
      <>
        <CurrencyLogo currency={pair.token0} size="20px" />
        <CurrencyLogo currency={pair.token1} size="20px" />
        <span className="currency-symbol">{`${pair.token0.symbol}:${pair.token1.symbol}`}</span>
      </>
    )
  }
  if (!currency) return <span className="currency-symbol">Select a currency</span>
  return (
    <>
      <CurrencyLogo currency={currency} size="24px" />
      <span className="currency-symbol">{shortSymbol(currency.symbol)}</span>
    </>
  )
}

/** The amount-and-currency field of the swap, liquidity and launch forms. */
export function CurrencyInputPanel({
  label,
  value,
  onUserInput,
  onInputBlur,
  onMax,
  onCurrencySelect,
  currency,
  otherCurrency,
  disableCurrencySelect = false,
  hideBalance = false,
  pair = null,
  id,
  disabled,
  error,
  showCommonBases,
  showSearchInput,
  tokensToShow,
  onPresentChartModal,
  showUSD,
}: CurrencyInputPanelProps) {
  const { address: account } = useAccount()
  const balance = useCurrencyBalance(account, currency ?? undefined)
  const [openSearch] = Modal_useModal(
    <CurrencySearchModal
      onCurrencySelect={onCurrencySelect}
      selectedCurrency={currency}
      otherSelectedCurrency={otherCurrency}
      showCommonBases={showCommonBases}
      showSearchInput={showSearchInput}
      tokensToShow={tokensToShow}
    />,
  )
  const token = currency?.isToken ? (currency as Token) : undefined
  const [openChart] = Modal_useModal(<PriceChartModal tokenAddress={token?.address ?? ''} tokenSymbol={token?.symbol} chainId={token?.chainId} />)
  const balanceLabel = hideBalance || !currency ? '-' : balance ? balanceText(balance) : 'Loading'

  return (
    <Panel id={id} $error={error}>
      {label && <Subtle className="currency-input-label">{label}</Subtle>}
      <Row>
        <span style={{ display: 'inline-flex', alignItems: 'center', gap: 4 }}>
          <CurrencyButton
            type="button"
            className="open-currency-select-button"
            disabled={disableCurrencySelect}
            onClick={() => {
              if (!disableCurrencySelect) openSearch()
            }}
          >
            <CurrencyButtonContent currency={currency} pair={pair} />
            {!disableCurrencySelect && <span aria-hidden="true">▾</span>}
          </CurrencyButton>
          {token && !pair && (
            <>
              <IconButton type="button" title="View 24h price chart" onClick={onPresentChartModal ?? openChart}>
                📈
              </IconButton>
              <CopyAddressButton address={token.address} />
            </>
          )}
        </span>
        {account && (
          <Subtle
            $clickable={!disabled}
            className="currency-balance"
            onClick={() => {
              if (!disabled) onMax?.(maxAmountSpend(balance))
            }}
          >
            {`Balance: ${balanceLabel}`}
          </Subtle>
        )}
      </Row>
      {/* the field takes the row's width: it grows along a row, and a column would leave it at none */}
      <Row>
        <NumericalInput
          className="token-amount-input"
          value={value}
          onUserInput={onUserInput}
          onBlur={onInputBlur}
          disabled={disabled}
          error={error}
          placeholder="0"
        />
      </Row>
      {showUSD && <UsdValueLine currency={currency} value={value} />}
    </Panel>
  )
}

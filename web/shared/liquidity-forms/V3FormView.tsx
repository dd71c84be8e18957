import { useEffect, useState } from 'react'
import styled from 'styled-components'
import { TICK_SPACINGS, tickToPrice, type Currency, type FeeAmount, type Position } from '../../exchange'
import { Rounding } from '../../exchange/constants'
import { useIsExpertMode } from '../../frame/settings/useSettings'
import { ApprovalState } from '../../frame/transactions/approvalState'
import { useApproveCallback } from '../../frame/transactions/useApproveCallback'
import { CommitButton } from '../../frame/wallet/CommitButton'
import { useConnectModal } from '../../frame/wallet/ConnectModal'
import { useActiveWalletState } from '../../frame/wallet/useActiveWalletState'
import { PoolState } from '../liquidity'
import { usePoolAddress } from './chainReads'
import { DepositPanel } from './DepositPanel'
import { FULL_RANGE_KEY, ZOOM_LEVELS, presetRangeTextsForPool, rangePresetButtons } from './core/feeTiers'
import { MintField } from './core/mintFormState'
import { rangePriceText, v3SupplyingText } from './core/v3Texts'
import { LiquidityChartRangeInput } from './LiquidityChartRangeInput'
import { useLiquidityForm } from './LiquidityFormProvider'
import { PositionPreview } from './PositionPreview'
import { RangeSelector } from './RangeSelector'
import { TransactionDialog } from './TransactionDialog'
import { isWalletRejection } from './useClassicAddSubmit'
import { useV3AddSubmit } from './useV3AddSubmit'
import { useV3DerivedInfo } from './useV3DerivedInfo'
import { useV3MintActionHandlers } from './useV3MintActionHandlers'

const Section = styled.section<{ $disabled?: boolean }>`
  display: flex;
  flex-direction: column;
  gap: 10px;
  opacity: ${({ $disabled }) => ($disabled ? 0.4 : 1)};
  pointer-events: ${({ $disabled }) => ($disabled ? 'none' : 'auto')};
  h2 {
    font-size: 16px;
    font-weight: 600;
  }
`
const Warning = styled.div`
  padding: 10px;
  border-radius: 12px;
  background: rgba(255, 178, 55, 0.15);
`

/**
 * The concentrated-liquidity deposit form: starting price for a new pool, the price range with
 * its chart and presets, both amounts and the submit block. With an existing position it only
 * takes amounts for that position's range (the increase page).
 */
export function V3FormView({
  feeAmount,
  baseCurrency,
  quoteCurrency,
  hidePoolInitWarning = false,
  existingPosition,
  tokenId,
  stakedIn,
  onRateToggle,
  submitText = 'Add',
  confirmTitle = 'Add V3 Liquidity',
  onSubmitted,
  disabledReason,
  rangePresetKeys,
}: {
  feeAmount?: FeeAmount
  baseCurrency?: Currency
  quoteCurrency?: Currency
  hidePoolInitWarning?: boolean
  existingPosition?: Position
  tokenId?: bigint
  /** The farm holding the existing position for the account: approvals and the call go there. */
  stakedIn?: `0x${string}`
  onRateToggle?: () => void
  submitText?: string
  confirmTitle?: string
  onSubmitted?: () => void
  /** A reason known to the embedding page that forbids the deposit (shown on the button). */
  disabledReason?: string
  /** The range presets offered (all of the tier's when absent); "Full Range" is always offered. */
  rangePresetKeys?: readonly number[]
}) {
  const { state: form, onAddLiquidityCallback, dispatch } = useLiquidityForm()
  const { account } = useActiveWalletState()
  const expertMode = useIsExpertMode()
  const { open: openConnect } = useConnectModal('Connect')
  const currencyA = baseCurrency
  const currencyB = quoteCurrency
  const info = useV3DerivedInfo(currencyA, currencyB, feeAmount, baseCurrency, existingPosition, form)
  const { pool, poolState, noLiquidity, invertPrice, ticksAtLimit, tickLower, tickUpper, outOfRange, invalidRange, position } = info
  const handlers = useV3MintActionHandlers(noLiquidity)
  const poolAddress = usePoolAddress(currencyA, currencyB, feeAmount)
  const [activePreset, setActivePreset] = useState<number>()
  const [showEfficiency, setShowEfficiency] = useState(false)

  // a new tier starts a new range
  useEffect(() => {
    setActivePreset(undefined)
    setShowEfficiency(false)
    if (!existingPosition) {
      dispatch({ type: 'mintV3/typeLeftRangeInput', typedValue: '' })
      dispatch({ type: 'mintV3/typeRightRangeInput', typedValue: '' })
    }
  }, [feeAmount, dispatch, existingPosition])
  useEffect(() => setShowEfficiency(false), [currencyA, currencyB])

  const token0 = pool?.token0
  const token1 = pool?.token1
  const lowerPrice = token0 && token1 && tickLower !== undefined ? tickToPrice(token0, token1, tickLower) : undefined
  const upperPrice = token0 && token1 && tickUpper !== undefined ? tickToPrice(token0, token1, tickUpper) : undefined
  const [minPrice, maxPrice] = invertPrice ? [upperPrice?.invert(), lowerPrice?.invert()] : [lowerPrice, upperPrice]
  const [minAtLimit, maxAtLimit] = invertPrice ? [ticksAtLimit.upper, ticksAtLimit.lower] : [ticksAtLimit.lower, ticksAtLimit.upper]
  const shownPrice = info.price ? (invertPrice ? info.price.invert() : info.price) : undefined
  const zoomLevels =
    (activePreset !== undefined && feeAmount !== undefined ? rangePresetButtons(feeAmount).find((p) => p.key === activePreset)?.zoom : undefined) ??
    ZOOM_LEVELS[feeAmount ?? (2500 as FeeAmount)]

  const spacing = feeAmount !== undefined ? TICK_SPACINGS[feeAmount] : undefined
  /** The text of a bound moved one spacing: the price at that tick in base terms, 5 digits rounded up. */
  const stepText = (tick: number | undefined, delta: number) => {
    if (!token0 || !token1 || spacing === undefined || !pool) return undefined
    const next = (tick ?? pool.tickCurrent) + delta * spacing
    const price = invertPrice ? tickToPrice(token1, token0, next) : tickToPrice(token0, token1, next)
    return price.toSignificant(5, undefined, Rounding.ROUND_UP)
  }
  // raising Min moves the lower tick up, or (inverted) the upper tick down
  const minTick = invertPrice ? tickUpper : tickLower
  const maxTick = invertPrice ? tickLower : tickUpper
  const sign = invertPrice ? -1 : 1

  const clearPreset = (fn: (text: string) => void) => (text: string) => {
    setActivePreset(undefined)
    fn(text)
  }
  const applyPreset = (key: number) => {
    if (feeAmount === undefined || !pool) return
    if (activePreset === key) {
      setActivePreset(undefined)
      return
    }
    const preset = rangePresetButtons(feeAmount).find((p) => p.key === key)
    if (!preset) return
    const { left, right } = presetRangeTextsForPool(pool, preset.zoom, invertPrice)
    handlers.onBothRangeInput({ leftTypedValue: left, rightTypedValue: right })
    setActivePreset(key)
  }

  const { attempt, setAttempt, submit, manager } = useV3AddSubmit({
    position,
    currencyA,
    currencyB,
    noLiquidity,
    tokenId,
    stakedIn,
    onAdded: onAddLiquidityCallback,
  })
  const { approvalState: approvalA, approveCallback: approveA } = useApproveCallback(info.parsedAmountA as never, manager)
  const { approvalState: approvalB, approveCallback: approveB } = useApproveCallback(info.parsedAmountB as never, manager)
  const [confirmOpen, setConfirmOpen] = useState(false)

  const errorMessage = disabledReason ?? info.errorMessage
  const valid = !errorMessage && !invalidRange
  const sideBlocks = (state: ApprovalState, disabled: boolean) => !disabled && state !== ApprovalState.APPROVED
  const showApproveA = valid && !info.depositADisabled && info.parsedAmountA && approvalA !== ApprovalState.APPROVED
  const showApproveB = valid && !info.depositBDisabled && info.parsedAmountB && approvalB !== ApprovalState.APPROVED
  const mainDisabled = !valid || attempt.attemptingTxn || sideBlocks(approvalA, info.depositADisabled) || sideBlocks(approvalB, info.depositBDisabled)
  const approve = (callback: () => Promise<unknown>) => () =>
    callback().catch((e) => {
      if (!isWalletRejection(e)) console.error(e)
    })

  const hasTickPrice = lowerPrice !== undefined || upperPrice !== undefined
  const depositDisabled = existingPosition
    ? poolState !== PoolState.EXISTS
    : feeAmount === undefined || info.invalidPool || (noLiquidity && !form.startPriceTypedValue) || !hasTickPrice
  const rangeDisabled = feeAmount === undefined || info.invalidPool || (noLiquidity && !form.startPriceTypedValue)
  const dependentText = (field: MintField) => {
    if (info.dependentField !== field) return form.typedValue
    const amount = field === MintField.CURRENCY_A ? info.parsedAmountA : info.parsedAmountB
    return amount?.toSignificant(6) ?? ''
  }
  const pendingText = v3SupplyingText(info.parsedAmountA, info.parsedAmountB, { a: info.depositADisabled, b: info.depositBDisabled }, outOfRange)
  const onConfirmDismiss = () => {
    setConfirmOpen(false)
    if (attempt.txHash) {
      handlers.onFieldAInput('')
      onSubmitted?.()
    }
    setAttempt({ attemptingTxn: false })
  }
  const onMain = () => {
    if (expertMode) void submit()
    else {
      setAttempt({ attemptingTxn: false })
      setConfirmOpen(true)
    }
  }
  const retypeOnToggle = () => {
    if (!ticksAtLimit.lower && !ticksAtLimit.upper && lowerPrice && upperPrice) {
      const left = invertPrice ? lowerPrice : upperPrice.invert()
      const right = invertPrice ? upperPrice : lowerPrice.invert()
      handlers.onBothRangeInput({ leftTypedValue: left.toSignificant(6), rightTypedValue: right.toSignificant(6) })
      handlers.onFieldAInput(info.parsedAmountB?.toExact() ?? '')
    }
    onRateToggle?.()
  }

  return (
    <>
      {!existingPosition && noLiquidity ? (
        <Section id="start-price-section">
          <h2>Set Starting Price</h2>
          {!hidePoolInitWarning ? (
            <Warning>
              This pool must be initialized before you can add liquidity. To initialize, select a starting price for the pool. Then, enter your liquidity price
              range and deposit amount. Gas fees will be higher than usual due to the initialization transaction.
              <strong> Fee-on transfer tokens and rebasing tokens are NOT compatible with V3.</strong>
            </Warning>
          ) : null}
          <input
            id="start-price-input"
            inputMode="decimal"
            placeholder="0.0"
            value={form.startPriceTypedValue}
            onChange={(e) => handlers.onStartPriceInput(e.target.value.replace(/,/g, '.'))}
          />
          <div id="start-price-current">
            {`Current ${baseCurrency?.symbol} Price: `}
            {shownPrice ? `${shownPrice.toSignificant(5)} ${quoteCurrency?.symbol}` : '-'}
          </div>
        </Section>
      ) : null}
      {!existingPosition ? (
        <Section id="range-section" $disabled={rangeDisabled}>
          <h2>Set Price Range</h2>
          {onRateToggle ? (
            <div className="rate-toggle">
              View prices in{' '}
              <button type="button" id="rate-toggle" onClick={retypeOnToggle}>
                {currencyA?.symbol}
              </button>
            </div>
          ) : null}
          {!noLiquidity && shownPrice ? (
            <div id="current-price">{`Current Price: ${shownPrice.toSignificant(6)} ${quoteCurrency?.symbol} per ${baseCurrency?.symbol}`}</div>
          ) : null}
          {!noLiquidity ? (
            <LiquidityChartRangeInput
              pool={pool}
              poolAddress={poolAddress}
              invertPrice={invertPrice}
              priceLower={minPrice ? Number(minPrice.toSignificant(8)) : undefined}
              priceUpper={maxPrice ? Number(maxPrice.toSignificant(8)) : undefined}
              ticksAtLimit={ticksAtLimit}
              zoomLevels={zoomLevels}
              hasCurrencies={Boolean(currencyA && currencyB)}
              onLeftRangeInput={clearPreset(handlers.onLeftRangeInput)}
              onRightRangeInput={clearPreset(handlers.onRightRangeInput)}
              onBothRangeInput={(texts) => {
                setActivePreset(undefined)
                handlers.onBothRangeInput(texts)
              }}
            />
          ) : null}
          <RangeSelector
            minText={rangePriceText(minPrice, minAtLimit, 'min')}
            maxText={rangePriceText(maxPrice, maxAtLimit, 'max')}
            minLocked={minAtLimit}
            maxLocked={maxAtLimit}
            caption={`${quoteCurrency?.symbol ?? ''} per ${baseCurrency?.symbol ?? ''}`}
            onLeftRangeInput={clearPreset(handlers.onLeftRangeInput)}
            onRightRangeInput={clearPreset(handlers.onRightRangeInput)}
            incrementMin={() => stepText(minTick, sign)}
            decrementMin={() => stepText(minTick, -sign)}
            incrementMax={() => stepText(maxTick, sign)}
            decrementMax={() => stepText(maxTick, -sign)}
          />
          {activePreset === FULL_RANGE_KEY && showEfficiency ? (
            <Warning id="efficiency-warning">
              <strong>Efficiency Comparison</strong>
              <div>Full range positions may earn less fees than concentrated positions.</div>
              <button
                type="button"
                id="full-range-understand"
                onClick={() => {
                  setShowEfficiency(false)
                  handlers.onSetFullRange()
                }}
              >
                I understand
              </button>
            </Warning>
          ) : (
            <div id="range-presets" style={{ display: 'flex', flexWrap: 'wrap', gap: 6 }}>
              {feeAmount !== undefined
                ? rangePresetButtons(feeAmount, rangePresetKeys).map((preset) => (
                    <button
                      key={preset.key}
                      type="button"
                      className="range-preset"
                      aria-pressed={activePreset === preset.key}
                      onClick={() => applyPreset(preset.key)}
                    >
                      {preset.label}
                    </button>
                  ))
                : null}
              <button
                type="button"
                id="full-range"
                aria-pressed={activePreset === FULL_RANGE_KEY}
                onClick={() => {
                  if (activePreset === FULL_RANGE_KEY) setActivePreset(undefined)
                  else {
                    setActivePreset(FULL_RANGE_KEY)
                    setShowEfficiency(true)
                  }
                }}
              >
                Full Range
              </button>
            </div>
          )}
          {outOfRange ? (
            <Warning id="out-of-range-warning">Your position will not earn fees or be used in trades until the market price moves into your range.</Warning>
          ) : null}
          {invalidRange ? <Warning id="invalid-range-warning">Invalid range selected. The min price must be lower than the max price.</Warning> : null}
        </Section>
      ) : null}
      <Section id="deposit-section" $disabled={depositDisabled}>
        <h2>Deposit Amount</h2>
        <DepositPanel
          id="add-liquidity-input-tokena"
          value={dependentText(MintField.CURRENCY_A)}
          onUserInput={handlers.onFieldAInput}
          currency={currencyA}
          locked={info.depositADisabled}
        />
        <DepositPanel
          id="add-liquidity-input-tokenb"
          value={dependentText(MintField.CURRENCY_B)}
          onUserInput={handlers.onFieldBInput}
          currency={currencyB}
          locked={info.depositBDisabled}
        />
      </Section>
      {!account ? (
        <button type="button" id="connect-wallet-add" onClick={openConnect}>
          Connect Wallet
        </button>
      ) : (
        <>
          {showApproveA ? (
            <CommitButton id="enable-a" disabled={approvalA === ApprovalState.PENDING} onClick={approve(approveA)}>
              {approvalA === ApprovalState.PENDING ? `Enabling ${currencyA?.symbol}…` : `Enable ${currencyA?.symbol}`}
            </CommitButton>
          ) : null}
          {showApproveB ? (
            <CommitButton id="enable-b" disabled={approvalB === ApprovalState.PENDING} onClick={approve(approveB)}>
              {approvalB === ApprovalState.PENDING ? `Enabling ${currencyB?.symbol}…` : `Enable ${currencyB?.symbol}`}
            </CommitButton>
          ) : null}
          <CommitButton
            id="add-liquidity-submit"
            data-invalid={!valid && Boolean(info.parsedAmountA && info.parsedAmountB)}
            disabled={mainDisabled}
            onClick={onMain}
          >
            {errorMessage ?? submitText}
          </CommitButton>
        </>
      )}
      <TransactionDialog
        isOpen={confirmOpen}
        title={confirmTitle}
        onDismiss={onConfirmDismiss}
        attemptingTxn={attempt.attemptingTxn}
        hash={attempt.txHash}
        pendingText={pendingText}
        content={() =>
          position ? (
            <>
              <PositionPreview position={position} inRange={!outOfRange} baseCurrencyDefault={baseCurrency} ticksAtLimit={ticksAtLimit} />
              <CommitButton id="confirm-add-v3" onClick={() => void submit()}>
                {submitText}
              </CommitButton>
            </>
          ) : null
        }
      />
    </>
  )
}

import { useEffect, useReducer, useRef, useState } from 'react'
import { Modal_Modal } from '../../frame/ui/modal/Modal'
import {
  CalculatorMode,
  COMPOUNDING_LABELS,
  computeRoi,
  EditingCurrency,
  initialRoiCalculatorState,
  isMyBalanceDisabled,
  isRoiUsdFaded,
  multiplierHelp,
  myBalanceHelp,
  myBalancePrincipal,
  principalFromTokens,
  principalFromUsd,
  roiCalculatorReducer,
  roiFooterNotes,
  roiFooterRows,
  roiPercentageText,
  roiTokensText,
  roiUsdText,
  STAKING_DURATION_LABELS,
  stakedLabel,
  targetRoiFromUsd,
} from '../roi'
import { readAmountInput } from '../data/amountInput'
import { Button, Column, Input, Label, Row } from './styles'

export interface RoiCalculatorModalProps {
  account?: string
  earningTokenPrice: number
  apr: number
  displayApr?: string
  linkLabel?: string
  linkHref?: string
  /** Raw units. */
  stakingTokenBalance: bigint
  stakingTokenDecimals: number
  stakingTokenSymbol: string
  stakingTokenPrice: number
  multiplier?: string
  initialValue?: string
  earningTokenSymbol?: string
  isFarm?: boolean
  onBack?: () => void
  onDismiss?: () => void
}

const ROI_INPUT = /^\d*[.,]?\d*$/

/** Estimates what a stake earns over a period at the current rate, and the stake a target needs. */
export function RoiCalculatorModal(props: RoiCalculatorModalProps) {
  const { earningTokenPrice, apr, stakingTokenPrice, stakingTokenDecimals, stakingTokenSymbol, isFarm = false, earningTokenSymbol = 'ZOQ' } = props
  const [state, dispatch] = useReducer(roiCalculatorReducer, initialRoiCalculatorState)
  const [showDetails, setShowDetails] = useState(false)
  const [roiText, setRoiText] = useState('')
  const { controls, data } = state
  const principalRef = useRef<HTMLInputElement>(null)

  useEffect(() => {
    principalRef.current?.focus()
  }, [])
  useEffect(() => {
    if (props.initialValue) dispatch({ type: 'setPrincipal', payload: principalFromTokens(props.initialValue, stakingTokenPrice) })
  }, [props.initialValue, stakingTokenPrice])
  const { principalAsUSD, roiUSD } = data
  const { compounding, compoundingFrequency, stakingDuration, mode } = controls
  useEffect(() => {
    dispatch(computeRoi(state, { apr, earningTokenPrice, stakingTokenPrice }))
    // the strategy depends on these inputs only; its own output must not re-run it
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [principalAsUSD, roiUSD, compounding, compoundingFrequency, stakingDuration, mode, apr, earningTokenPrice, stakingTokenPrice])

  const editingUsd = controls.editingCurrency === EditingCurrency.USD
  const balanceTokens = Number(props.stakingTokenBalance) / 10 ** stakingTokenDecimals
  const onPrincipal = (text: string) => {
    if (readAmountInput(text, stakingTokenDecimals) === null) return
    dispatch({ type: 'setPrincipal', payload: editingUsd ? principalFromUsd(text, stakingTokenPrice) : principalFromTokens(text, stakingTokenPrice) })
  }
  const setUsd = (usd: string) => dispatch({ type: 'setPrincipal', payload: principalFromUsd(usd, stakingTokenPrice) })
  const isPrincipalMode = mode === CalculatorMode.ROI_BASED_ON_PRINCIPAL
  const footer = { isFarm, apr, displayApr: props.displayApr, multiplier: props.multiplier }

  return (
    <Modal_Modal title="ROI Calculator" onBack={props.onBack} onDismiss={props.onDismiss} hideCloseButton={Boolean(props.onBack)}>
      <Column id="roi-calculator" style={{ maxWidth: 380 }}>
        <Label>{stakedLabel(stakingTokenSymbol)}</Label>
        <Row>
          <Input
            ref={principalRef}
            id="roi-principal"
            inputMode="decimal"
            placeholder="0.00"
            value={editingUsd ? data.principalAsUSD : data.principalAsToken}
            onFocus={() => dispatch({ type: 'setCalculatorMode', payload: CalculatorMode.ROI_BASED_ON_PRINCIPAL })}
            onChange={(e) => onPrincipal(e.target.value)}
            style={{ flex: 1 }}
          />
          <span>{editingUsd ? 'USD' : stakingTokenSymbol}</span>
          <Button type="button" aria-label="Switch the unit" onClick={() => dispatch({ type: 'toggleEditingCurrency' })}>
            ⇅
          </Button>
        </Row>
        <div id="roi-principal-other">{editingUsd ? `${data.principalAsToken} ${stakingTokenSymbol}` : `${data.principalAsUSD || '0.00'} USD`}</div>
        <Row>
          <Button type="button" onClick={() => setUsd('100')}>
            $100
          </Button>
          <Button type="button" onClick={() => setUsd('1000')}>
            $1000
          </Button>
          <Button
            type="button"
            disabled={isMyBalanceDisabled({ stakingTokenPrice, balanceTokens, hasAccount: Boolean(props.account) })}
            onClick={() => dispatch({ type: 'setPrincipal', payload: myBalancePrincipal(balanceTokens, stakingTokenPrice) })}
          >
            My Balance
          </Button>
          <span title={myBalanceHelp(isFarm, stakingTokenSymbol)}>ⓘ</span>
        </Row>
        <Label>Staked for</Label>
        <Row>
          {STAKING_DURATION_LABELS.map((label, index) => (
            <Button
              key={label}
              type="button"
              className="roi-duration"
              aria-pressed={controls.stakingDuration === index}
              $active={controls.stakingDuration === index}
              onClick={() => dispatch({ type: 'setStakingDuration', payload: index })}
            >
              {label}
            </Button>
          ))}
        </Row>
        <Label>Compounding every</Label>
        <Row>
          <input type="checkbox" aria-label="Compounding" checked={controls.compounding} onChange={() => dispatch({ type: 'toggleCompounding' })} />
          {COMPOUNDING_LABELS.map((label, index) => (
            <Button
              key={label}
              type="button"
              className="roi-compounding"
              disabled={!controls.compounding}
              aria-pressed={controls.activeCompoundingIndex === index}
              $active={controls.activeCompoundingIndex === index}
              onClick={() => dispatch({ type: 'setCompoundingFrequency', payload: { index } })}
            >
              {label}
            </Button>
          ))}
        </Row>
        <div id="roi-arrow" aria-label={isPrincipalMode ? 'down' : 'up'}>
          {isPrincipalMode ? '↓' : '↑'}
        </div>
        <Column id="roi-card">
          <Label>ROI at current rates</Label>
          {isPrincipalMode ? (
            <Row>
              <button
                type="button"
                id="roi-usd"
                style={isRoiUsdFaded(data.roiUSD) ? { maskImage: 'linear-gradient(to right, black 80%, transparent)' } : undefined}
                onClick={() => {
                  setRoiText(roiUsdText(data.roiUSD).slice(1).replace(/,/g, ''))
                  dispatch({ type: 'setCalculatorMode', payload: CalculatorMode.PRINCIPAL_BASED_ON_ROI })
                }}
              >
                {roiUsdText(data.roiUSD)}
              </button>
            </Row>
          ) : (
            <Row>
              <Input
                id="roi-target"
                inputMode="decimal"
                value={roiText}
                onChange={(e) => {
                  if (!ROI_INPUT.test(e.target.value)) return
                  setRoiText(e.target.value)
                  dispatch({ type: 'setTargetRoi', payload: targetRoiFromUsd(e.target.value, earningTokenPrice) })
                }}
              />
              <Button type="button" aria-label="Done" onClick={() => dispatch({ type: 'setCalculatorMode', payload: CalculatorMode.ROI_BASED_ON_PRINCIPAL })}>
                ✓
              </Button>
            </Row>
          )}
          <div id="roi-tokens">
            {roiTokensText(data.roiTokens, earningTokenSymbol)} <span id="roi-percentage">{roiPercentageText(data.roiPercentage)}</span>
          </div>
        </Column>
        <Button type="button" onClick={() => setShowDetails((v) => !v)}>
          {showDetails ? 'Hide' : 'Details'}
        </Button>
        {showDetails && (
          <Column id="roi-details">
            {roiFooterRows(footer).map(([label, value]) => (
              <Row key={label} style={{ justifyContent: 'space-between' }}>
                <span>
                  {label}
                  {label === 'Farm Multiplier' && <span title={multiplierHelp(false)}> ⓘ</span>}
                </span>
                <span>{value}</span>
              </Row>
            ))}
            <ul>
              {roiFooterNotes({ isFarm }).map((note) => (
                <li key={note}>{note}</li>
              ))}
            </ul>
          </Column>
        )}
        {props.linkHref && props.linkLabel && <a href={props.linkHref}>{props.linkLabel}</a>}
      </Column>
    </Modal_Modal>
  )
}

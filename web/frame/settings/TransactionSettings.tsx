import { useState } from 'react'
import { useUserSlippage, useUserTransactionTTL } from './useSettings'
import { acceptSlippageText, deadlineSecondsFromMinutes, slippageMessage, SLIPPAGE_MESSAGES } from './slippageText'
import { DEFAULT_SLIPPAGE_BPS } from './storageKeys'
import { Button, Help, Input, Label, Message, Row } from './ui'

const WARNING_ORANGE = '#F3841E'

export function TransactionSettings() {
  const [slippage, setSlippage] = useUserSlippage()
  const [ttl, setTtl] = useUserTransactionTTL()
  const [slippageText, setSlippageText] = useState('')
  const [deadlineText, setDeadlineText] = useState('')

  const message = slippageMessage(slippageText, slippage)
  const onSlippage = (raw: string) => {
    const { text, store } = acceptSlippageText(raw)
    if (text === undefined) return
    setSlippageText(text)
    if (store !== undefined) setSlippage(store)
  }
  const onDeadline = (raw: string) => {
    if (raw !== '' && !/^[0-9]+$/.test(raw)) return
    setDeadlineText(raw)
    const seconds = deadlineSecondsFromMinutes(raw)
    if (seconds !== undefined) setTtl(seconds)
  }

  return (
    <section aria-label="transaction settings">
      <Row>
        <div>
          <Label>Max. slippage (%)</Label>
          <Help>Setting a high slippage tolerance can help transactions succeed, but you may not get such a good price. Use with caution.</Help>
        </div>
        <span id="slippage-value">{`${slippage / 100}%`}</span>
      </Row>
      <Row>
        <Button
          type="button"
          $active={slippage === DEFAULT_SLIPPAGE_BPS}
          onClick={() => {
            setSlippageText('')
            setSlippage(DEFAULT_SLIPPAGE_BPS)
          }}
        >
          Auto
        </Button>
        <Input
          id="slippage-input"
          inputMode="decimal"
          value={slippageText}
          placeholder={(slippage / 100).toFixed(2)}
          $warning={message === 'invalid'}
          $success={![10, 50, 100].includes(slippage)}
          onChange={(e) => onSlippage(e.target.value)}
          onBlur={() => setSlippageText(slippageText === '' ? '' : (slippage / 100).toFixed(2))}
        />
      </Row>
      {message && (
        <Message id="slippage-message" $color={message === 'invalid' ? 'red' : WARNING_ORANGE}>
          {SLIPPAGE_MESSAGES[message]}
        </Message>
      )}
      <Row>
        <div>
          <Label>Tx deadline (mins)</Label>
          <Help>Your transaction will revert if it is left confirming for longer than this time.</Help>
        </div>
        <div style={{ width: 100 }}>
          <Input
            id="deadline-input"
            inputMode="numeric"
            pattern="^[0-9]+$"
            value={deadlineText}
            placeholder={String(ttl / 60)}
            $warning={deadlineText !== '' && Number(deadlineText) * 60 !== ttl}
            onChange={(e) => onDeadline(e.target.value)}
            onBlur={() => setDeadlineText('')}
          />
        </div>
      </Row>
    </section>
  )
}

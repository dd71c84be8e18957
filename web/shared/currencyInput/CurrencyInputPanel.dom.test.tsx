// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react'
import { useState } from 'react'
import { afterEach, describe, expect, test, vi } from 'vitest'
import { CurrencyAmount, type Currency } from '../../exchange'
import { DEX, LONG, PLS } from '../testing/currencies'
import { CurrencyInputPanel } from './CurrencyInputPanel'

const wallet = vi.hoisted(() => ({ account: '0x1234567890abcdef1234567890abcdef12345678' as string | undefined, balance: undefined as unknown }))
vi.mock('wagmi', () => ({ useAccount: () => ({ address: wallet.account }) }))
vi.mock('../../frame/balances/hooks', () => ({ useCurrencyBalance: () => wallet.balance }))
const openSearch = vi.fn()
vi.mock('../../frame/ui/modal/useModal', () => ({ Modal_useModal: () => [openSearch, () => undefined] }))

afterEach(() => {
  cleanup()
  openSearch.mockReset()
  wallet.account = '0x1234567890abcdef1234567890abcdef12345678'
  wallet.balance = undefined
})

function Controlled({ currency, onMax }: { currency?: Currency; onMax?: (max: CurrencyAmount<Currency> | undefined) => void }) {
  const [value, setValue] = useState('')
  return <CurrencyInputPanel value={value} onUserInput={setValue} currency={currency} onMax={onMax} />
}

const field = () => screen.getByTitle('Token Amount') as HTMLInputElement

describe('amount field', () => {
  test('typed grouping is taken out and shown again; a second decimal point is ignored', () => {
    render(<Controlled currency={DEX} />)
    fireEvent.change(field(), { target: { value: '1,234.5' } })
    expect(field().value).toBe('1,234.5')
    fireEvent.change(field(), { target: { value: '1,234.5.' } })
    expect(field().value).toBe('1,234.5')
    fireEvent.change(field(), { target: { value: '12345678' } })
    expect(field().value).toBe('12,345,678')
    expect(field().getAttribute('inputmode')).toBe('decimal')
    expect(field().maxLength).toBe(79)
    expect(field().placeholder).toBe('0')
  })
})

describe('balance line and max', () => {
  test.each([
    { what: 'a native balance keeps 10^15 back', currency: PLS, raw: 10n ** 15n + 1n, max: 1n, shown: 'Balance: 0.001' },
    { what: 'a native balance of exactly 10^15 gives 0', currency: PLS, raw: 10n ** 15n, max: 0n, shown: 'Balance: 0.001' },
    { what: 'a token balance is spent whole', currency: DEX, raw: 10n ** 15n + 1n, max: 10n ** 15n + 1n, shown: 'Balance: 0.001' },
  ])('$what', ({ currency, raw, max, shown }) => {
    wallet.balance = CurrencyAmount.fromRawAmount(currency, raw)
    const onMax = vi.fn()
    render(<Controlled currency={currency} onMax={onMax} />)
    fireEvent.click(screen.getByText(shown))
    expect(onMax).toHaveBeenCalledTimes(1)
    const given = onMax.mock.calls[0][0] as CurrencyAmount<Currency>
    expect([given.currency.equals(currency), given.quotient]).toEqual([true, max])
  })

  test('a disabled panel does not take the maximum', () => {
    wallet.balance = CurrencyAmount.fromRawAmount(DEX, 5n)
    const onMax = vi.fn()
    render(<CurrencyInputPanel value="" onUserInput={() => undefined} currency={DEX} onMax={onMax} disabled />)
    fireEvent.click(screen.getByText(/^Balance: /))
    expect(onMax).not.toHaveBeenCalled()
  })

  test.each([
    { what: 'unknown balance', currency: DEX, hideBalance: false, text: 'Balance: Loading' },
    { what: 'hidden balance', currency: DEX, hideBalance: true, text: 'Balance: -' },
    { what: 'no currency', currency: undefined, hideBalance: false, text: 'Balance: -' },
  ])('$what reads $text', ({ currency, hideBalance, text }) => {
    render(<CurrencyInputPanel value="" onUserInput={() => undefined} currency={currency} hideBalance={hideBalance} />)
    expect(screen.getByText(/^Balance: /).textContent).toBe(text)
  })

  test('without a wallet there is no balance line', () => {
    wallet.account = undefined
    render(<Controlled currency={DEX} />)
    expect(screen.queryByText(/^Balance: /)).toBeNull()
  })
})

describe('currency button', () => {
  test('a long symbol is cut, the dialog opens, and a token offers its address and chart', () => {
    const chart = vi.fn()
    render(<CurrencyInputPanel value="" onUserInput={() => undefined} currency={LONG} onPresentChartModal={chart} />)
    fireEvent.click(screen.getByText('ABCD...GHIJK'))
    expect(openSearch).toHaveBeenCalledTimes(1)
    fireEvent.click(screen.getByTitle('View 24h price chart'))
    expect(chart).toHaveBeenCalledTimes(1)
  })

  test('copying the address says so for a second', () => {
    vi.useFakeTimers()
    const writeText = vi.fn(async () => undefined)
    Object.defineProperty(navigator, 'clipboard', { value: { writeText }, configurable: true })
    try {
      render(<Controlled currency={DEX} />)
      fireEvent.click(screen.getByLabelText('Copy token address'))
      expect(writeText).toHaveBeenCalledWith(DEX.address)
      expect(screen.getByRole('tooltip').textContent).toBe('Copied token address')
      act(() => vi.advanceTimersByTime(1000))
      expect(screen.queryByRole('tooltip')).toBeNull()
    } finally {
      vi.useRealTimers()
    }
  })

  test.each([
    { what: 'the native currency has no address to copy', currency: PLS, label: 'PLS' },
    { what: 'nothing chosen', currency: undefined, label: 'Select a currency' },
  ])('$what', ({ currency, label }) => {
    render(<CurrencyInputPanel value="" onUserInput={() => undefined} currency={currency} onPresentChartModal={() => undefined} />)
    expect(screen.getByText(label)).toBeTruthy()
    expect(screen.queryByLabelText('Copy token address')).toBeNull()
    expect(screen.queryByTitle('View 24h price chart')).toBeNull()
  })

  test('selection disabled: the button does nothing', () => {
    render(<CurrencyInputPanel value="" onUserInput={() => undefined} currency={DEX} disableCurrencySelect />)
    fireEvent.click(screen.getByText('DEX'))
    expect(openSearch).not.toHaveBeenCalled()
  })
})

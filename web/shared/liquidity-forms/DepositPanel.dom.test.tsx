// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from '@testing-library/react'
import { useState } from 'react'
import { afterEach, describe, expect, test, vi } from 'vitest'
import { CurrencyAmount, type Currency } from '../../exchange'
import { DEX, PLS } from '../testing/currencies'
import { DepositPanel } from './DepositPanel'
import { LOCKED_DEPOSIT_TEXT } from './LockedDeposit'

const wallet = vi.hoisted(() => ({ balance: undefined as unknown }))
vi.mock('wagmi', () => ({ useAccount: () => ({ address: '0x1234567890abcdef1234567890abcdef12345678' }) }))
vi.mock('../../frame/balances/hooks', () => ({ useCurrencyBalance: () => wallet.balance }))
vi.mock('../prices/useUSDCurrencyAmount', () => ({ useUSDCurrencyAmount: () => undefined }))
const openSearch = vi.fn()
vi.mock('../../frame/ui/modal/useModal', () => ({ Modal_useModal: () => [openSearch, () => undefined] }))

afterEach(() => {
  cleanup()
  openSearch.mockReset()
  wallet.balance = undefined
})

function Side({ currency, locked = false, onCurrencySelect }: { currency: Currency; locked?: boolean; onCurrencySelect?: (c: Currency) => void }) {
  const [value, setValue] = useState('')
  return <DepositPanel id="side" value={value} onUserInput={setValue} currency={currency} locked={locked} onCurrencySelect={onCurrencySelect} />
}

describe('the balance line fills in the most that may be spent, as exact text', () => {
  test.each([
    { what: 'native keeps 10^15 back', currency: PLS, raw: 2n * 10n ** 18n + 7n, field: '1.999000000000000007' },
    { what: 'native of exactly 10^15 gives 0', currency: PLS, raw: 10n ** 15n, field: '0' },
    { what: 'a token is spent whole, every unit', currency: DEX, raw: 1234n * 10n ** 18n + 1n, field: '1,234.000000000000000001' },
  ])('$what', ({ currency, raw, field }) => {
    wallet.balance = CurrencyAmount.fromRawAmount(currency, raw)
    render(<Side currency={currency} />)
    fireEvent.click(screen.getByText(/^Balance: /))
    expect((screen.getByTitle('Token Amount') as HTMLInputElement).value).toBe(field)
  })

  test('no balance known: nothing is entered', () => {
    render(<Side currency={DEX} />)
    fireEvent.click(screen.getByText('Balance: Loading'))
    expect((screen.getByTitle('Token Amount') as HTMLInputElement).value).toBe('')
  })
})

describe('locked and fixed sides', () => {
  test('a locked side shows only the single-asset text, under the side id', () => {
    const { container } = render(<Side currency={DEX} locked />)
    expect(container.querySelector('#side')?.textContent).toBe(LOCKED_DEPOSIT_TEXT)
    expect(screen.queryByTitle('Token Amount')).toBeNull()
  })

  test.each([
    { what: 'without a select handler the currency is fixed', selectable: false, opened: 0 },
    { what: 'with a select handler the currency dialog opens', selectable: true, opened: 1 },
  ])('$what', ({ selectable, opened }) => {
    render(<Side currency={DEX} onCurrencySelect={selectable ? () => undefined : undefined} />)
    fireEvent.click(screen.getByText('DEX'))
    expect(openSearch).toHaveBeenCalledTimes(opened)
  })
})

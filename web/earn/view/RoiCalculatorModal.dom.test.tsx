// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from '@testing-library/react'
import { ThemeProvider } from 'styled-components'
import { afterEach, beforeAll, describe, expect, test, vi } from 'vitest'
import { Modal_Modal } from '../../frame/ui/modal/Modal'
import { MatchBreakpointsProvider } from '../../frame/ui/breakpoints/MatchBreakpointsProvider'
import { lightTheme } from '../../frame/ui/theme/themes'
import { RoiCalculatorModal, type RoiCalculatorModalProps } from './RoiCalculatorModal'

vi.mock('framer-motion', async () => {
  const React = await import('react')
  const strip = ({ initial, animate, exit, transition, drag, dragConstraints, dragSnapToOrigin, onDragEnd, ...rest }: Record<string, unknown>) => rest
  const motion = new Proxy(
    {},
    { get: (_t, tag: string) => React.forwardRef((props: Record<string, unknown>, ref) => React.createElement(tag, { ...strip(props), ref })) },
  )
  return { motion, AnimatePresence: ({ children }: { children: unknown }) => children }
})

afterEach(cleanup)
// The dialog frame is fetched on demand; here it is in before a dialog renders.
beforeAll(() => Modal_Modal.load())

const props: RoiCalculatorModalProps = {
  earningTokenPrice: 1,
  apr: 36.5,
  displayApr: '36.5',
  stakingTokenBalance: 0n,
  stakingTokenDecimals: 18,
  stakingTokenSymbol: 'PLS-DEX LP',
  stakingTokenPrice: 2,
  multiplier: '40X',
  isFarm: true,
}

function renderCalculator(extra: Partial<RoiCalculatorModalProps> = {}) {
  render(
    <ThemeProvider theme={lightTheme}>
      <MatchBreakpointsProvider>
        <RoiCalculatorModal {...props} {...extra} />
      </MatchBreakpointsProvider>
    </ThemeProvider>,
  )
}

const card = () => [screen.getByText(/^\$/, { selector: '#roi-usd' }).textContent, document.querySelector('#roi-tokens')?.textContent]
const click = (name: string) => fireEvent.click(screen.getByRole('button', { name }))

describe('ROI calculator', () => {
  test('empty principal: $0.00, ~ 0 ZOQ, (0.00%); no wallet, no "My Balance"', () => {
    renderCalculator()
    expect(card()).toEqual(['$0.00', '~ 0 ZOQ (0.00%)'])
    expect(screen.getByRole('button', { name: 'My Balance' }).hasAttribute('disabled')).toBe(true)
  })

  test('$100 at 36.5 % and a reward price of 1: daily compounding, then simple interest per period', () => {
    renderCalculator()
    click('$100')
    expect(document.querySelector('#roi-principal-other')?.textContent).toBe('50.0000000000 PLS-DEX LP')
    // 100 × (1 + 0.365 ÷ 365)^365 − 100 = 44.0251…, 3 places as the price is below 500; cents half up
    expect(100 * (1 + 0.365 / 365) ** 365 - 100).toBeCloseTo(44.0251, 4)
    expect(card()).toEqual(['$44.03', '~ 44.025 ZOQ (44.03%)'])
    fireEvent.click(screen.getByRole('checkbox', { name: 'Compounding' }))
    expect(card()).toEqual(['$36.50', '~ 36.5 ZOQ (36.50%)'])
    // the staking periods come before the compounding choices of the same label
    fireEvent.click(screen.getAllByRole('button', { name: '1D' })[0])
    expect(card()).toEqual(['$0.10', '~ 0.1 ZOQ (0.10%)'])
  })

  test('a target ROI fills the principal and points the arrow up; focusing the principal turns it back', () => {
    renderCalculator()
    fireEvent.click(screen.getByRole('checkbox', { name: 'Compounding' }))
    click('$100')
    fireEvent.click(document.querySelector('#roi-usd')!)
    const target = document.querySelector('#roi-target') as HTMLInputElement
    expect(target.value).toBe('36.50')
    fireEvent.change(target, { target: { value: '73' } })
    expect((document.querySelector('#roi-principal') as HTMLInputElement).value).toBe('200.00')
    expect(screen.getByLabelText('up')).toBeTruthy()
    fireEvent.focus(document.querySelector('#roi-principal')!)
    expect(screen.getByLabelText('down')).toBeTruthy()
  })

  test('an initial value is a token amount; the details show the farm rows', () => {
    renderCalculator({ initialValue: '25' })
    expect(document.querySelector('#roi-principal-other')?.textContent).toBe('25 PLS-DEX LP')
    expect((document.querySelector('#roi-principal') as HTMLInputElement).value).toBe('50.00')
    click('Details')
    const details = document.querySelector('#roi-details')?.textContent ?? ''
    expect(details).toContain('APR (incl. LP rewards)36.5%')
    expect(details).toContain('Farm Multiplier')
    expect(details).toContain('LP rewards: 0.17% trading fees, distributed proportionally among LP token holders.')
  })
})

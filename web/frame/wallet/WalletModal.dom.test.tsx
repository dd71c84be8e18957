// @vitest-environment jsdom
import { cleanup, render, screen } from '@testing-library/react'
import { ThemeProvider } from 'styled-components'
import { afterEach, beforeAll, expect, test, vi } from 'vitest'
import { MatchBreakpointsProvider } from '../ui/breakpoints/MatchBreakpointsProvider'
import { Modal_Modal } from '../ui/modal/Modal'
import { lightTheme } from '../ui/theme/themes'
import { WalletModal } from './WalletModal'

const ACCOUNT = '0x1234567890abcdef1234567890abcdef12345678'

// The dialog of a connected account, without a wallet or a store behind it.
vi.mock('wagmi', () => ({
  useAccount: () => ({ address: ACCOUNT, chain: undefined }),
  useBalance: () => ({ data: undefined, isLoading: true }),
}))
vi.mock('react-redux', () => ({ useDispatch: () => () => undefined }))
vi.mock('./useAuth', () => ({ hooks_useAuth: () => ({ logout: async () => undefined }) }))
vi.mock('../transactions/hooks', () => ({ useAllSortedRecentTransactions: () => ({}) }))

afterEach(cleanup)
// The dialog frame is fetched on demand; here it is in before the dialog renders.
beforeAll(() => Modal_Modal.load())

test('the wallet dialog of a connected account: title "Welcome!", heading "Wallet", then the two boxes', () => {
  render(
    <ThemeProvider theme={lightTheme}>
      <MatchBreakpointsProvider>
        <WalletModal />
      </MatchBreakpointsProvider>
    </ThemeProvider>,
  )
  expect(screen.getAllByRole('heading').map((h) => [h.tagName, h.textContent])).toEqual([
    ['H2', 'Welcome!'],
    ['H3', 'Wallet'],
  ])
  expect(screen.getByRole('region', { name: 'wallet information' }).textContent).toContain('Connected with 0x1234...5678')
  expect(screen.getByRole('region', { name: 'recent transactions' }).textContent).toContain('No recent transactions')
})

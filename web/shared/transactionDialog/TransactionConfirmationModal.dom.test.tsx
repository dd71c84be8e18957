// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from '@testing-library/react'
import { ThemeProvider } from 'styled-components'
import { afterEach, beforeAll, describe, expect, test, vi } from 'vitest'
import { Modal_Modal } from '../../frame/ui/modal/Modal'
import { MatchBreakpointsProvider } from '../../frame/ui/breakpoints/MatchBreakpointsProvider'
import { lightTheme } from '../../frame/ui/theme/themes'
import { getBlockExploreLink } from '../../frame/chains/explorer'
import { transactionErrorToUserReadableMessage } from '../liquidity/transactionErrorMessage'
import { ConfirmationModalContent, TransactionConfirmationModal, TransactionErrorContent } from './index'

const chain = vi.hoisted(() => ({ id: 369 as number | undefined }))
vi.mock('../../frame/chains/active/useActiveChainId', () => ({ useActiveChainId: () => ({ chainId: chain.id }) }))

afterEach(() => {
  cleanup()
  chain.id = 369
})

const HASH = `0x${'ab'.repeat(32)}`

function renderDialog(props: { attemptingTxn: boolean; hash?: string; pendingText?: string; onDismiss?: () => void; customOnDismiss?: () => void }) {
  return render(
    <ThemeProvider theme={lightTheme}>
      <MatchBreakpointsProvider>
        <TransactionConfirmationModal
          title="Add Liquidity"
          content={() => (
            <ConfirmationModalContent topContent={() => 'You will receive 1.5 LP'} bottomContent={() => <button type="button">Confirm Supply</button>} />
          )}
          {...props}
        />
      </MatchBreakpointsProvider>
    </ThemeProvider>,
  )
}

// The dialog frame is fetched on demand; here it is in before a dialog renders.
beforeAll(() => Modal_Modal.load())

describe('transaction dialog', () => {
  test('content first, then pending with its text, then submitted with the explorer link', () => {
    renderDialog({ attemptingTxn: false })
    expect(screen.getByRole('dialog').textContent).toBe('Add Liquidity✕You will receive 1.5 LPConfirm Supply')
    cleanup()
    renderDialog({ attemptingTxn: true, pendingText: 'Supplying 1 PLS and 2 DEX' })
    expect(screen.getByText('Waiting For Confirmation')).toBeTruthy()
    expect(screen.getByText('Supplying 1 PLS and 2 DEX')).toBeTruthy()
    expect(screen.getByText('Proceed in your wallet')).toBeTruthy()
    expect(screen.queryByText('Confirm Supply')).toBeNull()
    cleanup()
    renderDialog({ attemptingTxn: false, hash: HASH })
    expect(screen.getByText('Transaction Submitted')).toBeTruthy()
    expect(screen.getByText('View on Explorer').getAttribute('href')).toBe(getBlockExploreLink(HASH, 'transaction', 369))
  })

  test('pending without a text shows only the wallet hint', () => {
    renderDialog({ attemptingTxn: true })
    expect(screen.queryByText('Waiting For Confirmation')).toBeNull()
    expect(screen.getByText('Proceed in your wallet')).toBeTruthy()
  })

  test('dismissing runs the form clean-up before closing', () => {
    const order: string[] = []
    renderDialog({ attemptingTxn: false, onDismiss: () => order.push('close'), customOnDismiss: () => order.push('clean-up') })
    fireEvent.click(screen.getByLabelText('Close the dialog'))
    expect(order).toEqual(['clean-up', 'close'])
  })

  test('without a known chain nothing is shown', () => {
    chain.id = undefined
    const { container } = renderDialog({ attemptingTxn: false })
    expect(container.textContent).toBe('')
  })
})

describe('error view', () => {
  test.each([
    {
      what: 'a known revert behind the node prefix',
      error: { shortMessage: 'failed', cause: { reason: 'execution reverted: VelkorRouter: EXPIRED' } },
      text: 'The transaction could not be sent because the deadline has passed. Please check that your transaction deadline is not too low. (VelkorRouter: EXPIRED)',
    },
    {
      what: 'a wallet refusal in its short form',
      error: { message: 'User rejected the request.\n\nRequest Arguments: from: 0x…' },
      text: 'User rejected the request',
    },
  ])('$what', ({ error, text }) => {
    const onDismiss = vi.fn()
    render(<TransactionErrorContent message={transactionErrorToUserReadableMessage(error)} onDismiss={onDismiss} />)
    expect(screen.getByRole('alert').textContent).toBe(text)
    fireEvent.click(screen.getByText('Dismiss'))
    expect(onDismiss).toHaveBeenCalledTimes(1)
  })
})

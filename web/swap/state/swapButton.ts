import { ApprovalStateLike, type Severity } from './types'

export interface ButtonState {
  text: string
  disabled: boolean
  danger: boolean
}

export type SwapButtonArea =
  | { kind: 'connect' }
  | { kind: 'wrap'; button: ButtonState }
  | { kind: 'v1'; button: ButtonState }
  | { kind: 'panel'; text: 'Loading swap details...' | 'Insufficient liquidity for this trade.' }
  | { kind: 'approval'; approve: ButtonState & { spinner: boolean }; swap: ButtonState; approvedStepDone: boolean }
  | { kind: 'swap'; button: ButtonState }

export interface SwapButtonInput {
  hasWallet: boolean
  wrapping: boolean
  wrapText: 'Wrap' | 'Unwrap'
  wrapInputError?: string
  /** No trade routes, or the search failed. */
  noRoute: boolean
  currenciesChosen: boolean
  amountPositive: boolean
  loading: boolean
  v1Quote: boolean
  v1CallbackValid: boolean
  attemptingTxn: boolean
  severity: Severity
  expertMode: boolean
  inputError?: string
  approvalState: ApprovalStateLike
  approvalSubmitted: boolean
  inputSymbol: string
  swapCallbackError?: string
}

const blocked = (s: SwapButtonInput) => s.severity > 3 && !s.expertMode

function v1Button(s: SwapButtonInput): ButtonState {
  const text = s.attemptingTxn ? 'Swapping' : blocked(s) ? 'Price Impact Too High' : s.severity > 2 ? 'Swap Anyway' : 'Swap'
  return { text, disabled: s.attemptingTxn || blocked(s), danger: s.severity > 2 }
}

function impactText(s: SwapButtonInput, tooHigh: string): string {
  if (s.loading) return 'Searching For The Best Price'
  if (blocked(s)) return tooHigh
  return s.severity > 2 ? 'Swap Anyway' : 'Swap'
}

/** Shown whenever approving is the next step, and kept after approving so the user sees both steps done. */
export function showApprovalFlow(s: Pick<SwapButtonInput, 'inputError' | 'approvalState' | 'approvalSubmitted' | 'severity' | 'expertMode'>): boolean {
  return (
    !s.inputError &&
    (s.approvalState === ApprovalStateLike.NOT_APPROVED ||
      s.approvalState === ApprovalStateLike.PENDING ||
      (s.approvalSubmitted && s.approvalState === ApprovalStateLike.APPROVED)) &&
    !(s.severity > 3 && !s.expertMode)
  )
}

/** What the swap button area shows; the first case that applies decides. */
export function swapButtonArea(s: SwapButtonInput): SwapButtonArea {
  if (!s.hasWallet) return { kind: 'connect' }
  if (s.wrapping) {
    return { kind: 'wrap', button: { text: s.wrapInputError ?? s.wrapText, disabled: Boolean(s.wrapInputError), danger: false } }
  }
  if (s.noRoute && s.currenciesChosen && s.amountPositive && !s.loading) {
    if (s.v1Quote && s.v1CallbackValid) return { kind: 'v1', button: v1Button(s) }
    return { kind: 'panel', text: s.v1Quote ? 'Loading swap details...' : 'Insufficient liquidity for this trade.' }
  }
  const valid = !s.inputError
  if (showApprovalFlow(s)) {
    const pending = s.approvalState === ApprovalStateLike.PENDING
    const approved = s.approvalState === ApprovalStateLike.APPROVED
    return {
      kind: 'approval',
      approve: {
        text: pending ? 'Enabling' : approved && s.approvalSubmitted ? 'Enabled' : `Enable ${s.inputSymbol}`,
        spinner: pending,
        disabled: !(s.approvalState === ApprovalStateLike.NOT_APPROVED && !s.approvalSubmitted),
        danger: false,
      },
      swap: {
        text: impactText(s, 'Price Impact High'),
        disabled: !(valid && !s.loading && approved && !blocked(s)),
        danger: valid && s.severity > 2,
      },
      approvedStepDone: approved,
    }
  }
  return {
    kind: 'swap',
    button: {
      text: s.inputError ?? impactText(s, 'Price Impact Too High'),
      disabled: !valid || blocked(s) || Boolean(s.swapCallbackError) || s.approvalState !== ApprovalStateLike.APPROVED,
      danger: valid && s.severity > 2 && !s.swapCallbackError,
    },
  }
}

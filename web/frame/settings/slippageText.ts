import { DEFAULT_SLIPPAGE_BPS } from './storageKeys'

export const SLIPPAGE_TEXT_PATTERN = /^[0-9]*[.,]?[0-9]{0,2}$/
export const MAX_SLIPPAGE_BPS_EXCLUSIVE = 5000

export type SlippageMessage = 'invalid' | 'risky-low' | 'risky-high' | undefined

export const SLIPPAGE_MESSAGES = {
  invalid: 'Enter a valid slippage percentage',
  'risky-low': 'Your transaction may fail',
  'risky-high': 'Your transaction may be frontrun',
} as const

/**
 * One keystroke in the slippage box. Returns the text to show (undefined when
 * the keystroke is refused) and the basis points to store, if any.
 */
export function acceptSlippageText(raw: string): { text?: string; store?: number } {
  if (!SLIPPAGE_TEXT_PATTERN.test(raw)) return {}
  const text = raw.replace(/,/g, '.')
  const parsed = Number.parseFloat(text)
  if (text === '' || Number.isNaN(parsed)) return { text }
  const bps = Math.round(parsed * 100)
  return bps < MAX_SLIPPAGE_BPS_EXCLUSIVE ? { text, store: bps } : { text }
}

/** The message under the box for the shown text and the stored value. */
export function slippageMessage(text: string, storedBps: number): SlippageMessage {
  const valid = text === '' || (storedBps / 100).toFixed(2) === Number.parseFloat(text).toFixed(2)
  if (!valid) return 'invalid'
  if (storedBps < DEFAULT_SLIPPAGE_BPS) return 'risky-low'
  if (storedBps > 500) return 'risky-high'
  return undefined
}

export const DEADLINE_TEXT_PATTERN = /^[0-9]+$/

/** Seconds to store for a typed number of minutes, or undefined when out of range (2–4319 minutes). */
export function deadlineSecondsFromMinutes(text: string): number | undefined {
  if (!DEADLINE_TEXT_PATTERN.test(text)) return undefined
  const seconds = 60 * Number.parseInt(text, 10)
  return seconds > 60 && seconds < 259200 ? seconds : undefined
}

import { ALLOWED_PRICE_IMPACT_HIGH, PRICE_IMPACT_WITHOUT_FEE_CONFIRM_MIN, Percent } from '../../exchange'

export const CONFIRM_WORD = 'confirm'

export interface Asker {
  /** A text prompt; null when dismissed. */
  prompt(message: string): string | null
  /** A yes/no question. */
  confirm(message: string): boolean
}

/**
 * Whether to go on with a swap of this price impact: at the block threshold
 * the user must type the word, at the confirm threshold accept a question.
 */
export function confirmPriceImpactWithoutFee(
  priceImpact: Percent | null | undefined,
  asker: Asker,
  blockThreshold: Percent = PRICE_IMPACT_WITHOUT_FEE_CONFIRM_MIN,
  confirmThreshold: Percent = ALLOWED_PRICE_IMPACT_HIGH,
): boolean {
  if (!priceImpact) return true
  if (!priceImpact.lessThan(blockThreshold)) {
    const typed = asker.prompt(
      `This swap has a price impact of at least ${blockThreshold.toFixed(0)}%. Please type the word "${CONFIRM_WORD}" to continue with this swap.`,
    )
    return typed === CONFIRM_WORD
  }
  if (!priceImpact.lessThan(confirmThreshold)) {
    return asker.confirm(
      `This swap has a price impact of at least ${confirmThreshold.toFixed(0)}%. Please confirm that you would like to continue with this swap.`,
    )
  }
  return true
}

/** "-", "<0.01%", three decimals below 1 %, else two. */
export function formatPriceImpact(priceImpact: Percent | null | undefined): string {
  if (!priceImpact) return '-'
  const value = Number(priceImpact.toSignificant(6))
  if (value < 0.01) return '<0.01%'
  return value < 1 ? `${value.toFixed(3)}%` : `${value.toFixed(2)}%`
}

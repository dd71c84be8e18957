import type { Percent } from '../../exchange'
import { warningSeverity } from '../../exchange'
import { formatPriceImpact } from '../state'

const SUCCESS = '#31d0aa'
const WARNING = '#ffb237'
const WARNING_2 = '#ff8c00'
const FAILURE = '#ed4b9e'

/** The details panel colours: 3–4 the second warning colour, 1–2 warning, 0 success. */
function panelColour(severity: number): string {
  if (severity >= 3) return WARNING_2
  return severity >= 1 ? WARNING : SUCCESS
}

/** The confirmation colours: 3–4 failure, 2 warning, 1 plain, 0 success. */
function modalColour(severity: number): string | undefined {
  if (severity >= 3) return FAILURE
  if (severity === 2) return WARNING
  return severity === 1 ? undefined : SUCCESS
}

export function FormattedPriceImpact({ priceImpact, inModal = false }: { priceImpact?: Percent | null; inModal?: boolean }) {
  const severity = warningSeverity(priceImpact)
  return (
    <span className="formatted-price-impact" style={{ color: priceImpact ? (inModal ? modalColour(severity) : panelColour(severity)) : undefined }}>
      {formatPriceImpact(priceImpact)}
    </span>
  )
}

export const SEVERITY_FAILURE_COLOUR = FAILURE

// what the amount field lets through: digits with at most one decimal point
const AMOUNT_TEXT = /^\d*\.?\d*$/

/**
 * The amount a keystroke leaves in the field, with the grouping commas taken
 * out; `undefined` when the keystroke must be ignored.
 */
export function acceptAmountText(typed: string): string | undefined {
  const text = typed.replace(/,/g, '')
  return AMOUNT_TEXT.test(text) ? text : undefined
}

/** The amount as shown: commas every three digits of the integer part, the rest untouched. */
export function groupAmountText(value: string): string {
  const dot = value.indexOf('.')
  const integer = dot === -1 ? value : value.slice(0, dot)
  const rest = dot === -1 ? '' : value.slice(dot)
  return integer.replace(/\B(?=(\d{3})+(?!\d))/g, ',') + rest
}

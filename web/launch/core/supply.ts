const DECIMAL = /^(\d+)(?:\.(\d*))?$|^\.(\d+)$/
/** Most whole tokens a launch may mint. */
const MAX_SUPPLY_TOKENS = 1e15

/** A typed decimal as base units (decimal text): the fraction is cut or padded to `decimals` digits. */
export function formatReadableToWei(value: string, decimals = 18): string {
  const trimmed = value.trim()
  const match = DECIMAL.exec(trimmed)
  if (!match || !(Number(trimmed) >= 0)) throw new Error('Invalid token supply format')
  const whole = match[1] ?? '0'
  const fraction = (match[2] ?? match[3] ?? '').slice(0, decimals).padEnd(decimals, '0')
  return BigInt(whole + fraction).toString()
}

/** The first problem of a typed supply in whole tokens, or undefined when it is valid. */
export function validateTokenSupply(value: string): string | undefined {
  const trimmed = value.trim()
  if (trimmed === '') return 'Supply required'
  const number = Number(trimmed)
  if (Number.isNaN(number)) return 'Invalid format'
  if (number <= 0) return 'Must be greater than 0'
  if (number > MAX_SUPPLY_TOKENS) return 'Exceeds maximum limit'
  // Hex, exponents and the like read as numbers but are not a supply one can type.
  if (!DECIMAL.test(trimmed)) return 'Invalid format'
  return undefined
}

/** The valid supply as the card repeats it: whole tokens, 2 decimals, grouped. */
export function formatSupplyPreview(value: string): string {
  const tokens = Number(value.trim()).toLocaleString('en-US', { minimumFractionDigits: 2, maximumFractionDigits: 2 })
  return `${tokens} tokens`
}

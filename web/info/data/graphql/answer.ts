/** An indexer answer that does not have the shape the queries ask for; callers turn it into their failure result. */
export class MalformedAnswerError extends Error {
  public constructor(what: string) {
    super(`Malformed answer: ${what}`)
    this.name = 'MalformedAnswerError'
  }
}

const ADDRESS = /^0x[0-9a-fA-F]{40}$/
const INTEGER = /^-?\d+$/

export function record(value: unknown, what: string): Record<string, unknown> {
  if (value === null || typeof value !== 'object' || Array.isArray(value)) throw new MalformedAnswerError(what)
  return value as Record<string, unknown>
}

export function list(value: unknown, what: string): unknown[] {
  if (!Array.isArray(value)) throw new MalformedAnswerError(what)
  return value
}

/** A decimal the indexer sends as text (or a number); anything not finite is malformed. */
export function decimal(value: unknown, what: string): number {
  const n = typeof value === 'number' ? value : typeof value === 'string' && value.trim() !== '' ? Number(value) : NaN
  if (!Number.isFinite(n)) throw new MalformedAnswerError(what)
  return n
}

export function integer(value: unknown, what: string): number {
  const n = decimal(value, what)
  if (!Number.isSafeInteger(n)) throw new MalformedAnswerError(what)
  return n
}

/** A big integer kept exact. */
export function bigInteger(value: unknown, what: string): bigint {
  const text = typeof value === 'number' && Number.isSafeInteger(value) ? String(value) : value
  if (typeof text !== 'string' || !INTEGER.test(text) || text.length > 80) throw new MalformedAnswerError(what)
  return BigInt(text)
}

export function address(value: unknown, what: string): string {
  if (typeof value !== 'string' || !ADDRESS.test(value)) throw new MalformedAnswerError(what)
  return value.toLowerCase()
}

export function text(value: unknown, what: string): string {
  if (typeof value !== 'string') throw new MalformedAnswerError(what)
  return value
}

/** The text of a transaction hash or other id. */
export function id(value: unknown, what: string): string {
  if (typeof value !== 'string' || value === '') throw new MalformedAnswerError(what)
  return value
}

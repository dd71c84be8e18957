/** True when the wallet reports that the user declined. */
export function isUserRejected(error: unknown): boolean {
  if (!error || typeof error !== 'object') return false
  const e = error as { message?: unknown; shortMessage?: unknown; details?: unknown; cause?: unknown }
  const texts = [e.message, e.shortMessage, e.details].filter((t): t is string => typeof t === 'string')
  if (texts.some((t) => t.includes('User rejected the request.'))) return true
  return e.cause !== error && e.cause !== undefined ? isUserRejected(e.cause) : false
}

/** The text to show for a failed wallet or chain call: `details`, else the short message. */
export function getViemErrorMessage(error: unknown): string {
  let e: unknown = error
  if (typeof e === 'string') e = new Error(e)
  if (e instanceof Error || (e && typeof e === 'object')) {
    const { details, shortMessage, message } = e as { details?: unknown; shortMessage?: unknown; message?: unknown }
    if (typeof details === 'string' && details) return details
    if (typeof shortMessage === 'string' && shortMessage) return shortMessage
    if (typeof message === 'string' && message) return message
  }
  return String(error)
}

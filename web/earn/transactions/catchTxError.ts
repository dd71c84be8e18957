/** How a transaction attempt is reported; the page passes its toasts and receipt wait. */
export interface TxErrorReporting {
  waitForReceipt: (hash: `0x${string}`) => Promise<{ status: string }>
  submitted: (hash: `0x${string}`) => void
  /** A failure with a title and text, and the transaction link once a hash exists. */
  failed: (title: 'Error' | 'Failed', text: string, hash?: `0x${string}`) => void
}

const REJECTED = 'User rejected the request.'

function isRejection(error: unknown): boolean {
  if (typeof error === 'string') return error.includes(REJECTED)
  if (!error || typeof error !== 'object') return false
  const e = error as { message?: unknown; shortMessage?: unknown; details?: unknown; cause?: unknown }
  if ([e.message, e.shortMessage, e.details].some((t) => typeof t === 'string' && t.includes(REJECTED))) return true
  return e.cause !== undefined && e.cause !== error && isRejection(e.cause)
}

const textOf = (value: unknown) => (typeof value === 'string' && value !== '' ? value : undefined)

export class TransactionFailedError extends Error {
  constructor() {
    super('Failed')
    this.name = 'TransactionFailedError'
  }
}

/**
 * Sends one transaction and reports it: "Transaction Submitted!" with the
 * hash, then the receipt, which counts only when its status is "success".
 * A wallet refusal is silent; other errors become an "Error" (before a hash
 * exists) or "Failed" (after). Never throws; the result is the successful
 * receipt or null.
 */
export async function runCatchingTxError<R extends { status: string }>(
  send: () => Promise<{ hash: `0x${string}` } | undefined | null>,
  reporting: Omit<TxErrorReporting, 'waitForReceipt'> & { waitForReceipt: (hash: `0x${string}`) => Promise<R> },
): Promise<R | null> {
  let hash: `0x${string}` | undefined
  try {
    const tx = await send()
    if (!tx) return null
    hash = tx.hash
    reporting.submitted(hash)
    const receipt = await reporting.waitForReceipt(hash)
    if (receipt.status !== 'success') throw new TransactionFailedError()
    return receipt
  } catch (error) {
    if (isRejection(error)) return null
    const isErrorLike = error instanceof Error || typeof error === 'string'
    const e = (typeof error === 'object' && error ? error : {}) as { shortMessage?: unknown; message?: unknown; details?: unknown }
    if (!hash) {
      const text = isErrorLike
        ? `Transaction failed with error: ${textOf(e.shortMessage) ?? textOf(e.message) ?? String(error)}`
        : 'Please try again. Confirm the transaction and make sure you are paying enough gas!'
      reporting.failed('Error', text)
    } else {
      const text = isErrorLike
        ? `Transaction failed with error: ${textOf(e.details) ?? textOf(e.shortMessage) ?? textOf(e.message) ?? String(error)}`
        : 'Transaction failed. For detailed error message:'
      reporting.failed('Failed', text, hash)
    }
    return null
  }
}

/** The quote request returned too few successful quotes to trust the chunk size or the node. */
export class SuccessRateError extends Error {
  public constructor(threshold: number, rate: number) {
    super(`Quote success rate below threshold of ${threshold}: ${rate}`)
    this.name = 'SuccessRateError'
  }
}

/** Chunks of one request were answered at different blocks. */
export class BlockConflictError extends Error {
  public constructor(blocks: string) {
    super(`Quotes returned from different blocks. ${blocks}`)
    this.name = 'BlockConflictError'
  }
}

export class ProviderBlockHeaderError extends Error {
  public constructor(message: string) {
    super(message)
    this.name = 'ProviderBlockHeaderError'
  }
}

export class ProviderTimeoutError extends Error {
  public constructor(inputs: number, message: string) {
    super(`Request had ${inputs} inputs. ${message}`)
    this.name = 'ProviderTimeoutError'
  }
}

export class ProviderGasError extends Error {
  public constructor(message: string) {
    super(message)
    this.name = 'ProviderGasError'
  }
}

const UNKNOWN_MESSAGE_LIMIT = 500

/** Sorts a node's failure into the kinds the retry policy tells apart. */
export function classifyProviderError(error: unknown, inputs: number): Error {
  if (error instanceof SuccessRateError || error instanceof BlockConflictError) return error
  const message = error instanceof Error ? error.message : String(error)
  // nodes word these differently ("out of gas", "OutOfGas"); the client keeps the node's text in `details`
  const text = `${message} ${(error as { details?: unknown })?.details ?? ''}`.toLowerCase()
  if (text.includes('header not found')) return new ProviderBlockHeaderError(message)
  if (text.includes('timeout') || text.includes('timed out')) return new ProviderTimeoutError(inputs, message)
  if (text.includes('out of gas') || text.includes('outofgas')) return new ProviderGasError(message)
  return new Error(`Unknown error from provider: ${message.slice(0, UNKNOWN_MESSAGE_LIMIT)}`)
}

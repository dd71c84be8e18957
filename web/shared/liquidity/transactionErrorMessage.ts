const DEADLINE_PASSED = 'The transaction could not be sent because the deadline has passed. Please check that your transaction deadline is not too low.'
const PRICE_MOVED = 'This transaction will not succeed either due to price movement or fee on transfer. Try increasing your slippage tolerance.'
const INPUT_NOT_TRANSFERABLE = 'The input token cannot be transferred. There may be an issue with the input token.'
const OUTPUT_NOT_TRANSFERABLE = 'The output token cannot be transferred. There may be an issue with the output token.'
const NO_REASON =
  'An error occurred when trying to execute this operation. You may need to increase your slippage tolerance. If that does not work, there may be an incompatibility with the token you are trading.'

/**
 * Reasons the router and pair contracts revert with, recognised by their code
 * after whatever contract-name prefix the deployment's contracts use.
 */
const KNOWN_REASONS: [RegExp, string][] = [
  [/Router: EXPIRED$/, DEADLINE_PASSED],
  [/Router: (INSUFFICIENT_OUTPUT_AMOUNT|EXCESSIVE_INPUT_AMOUNT|INSUFFICIENT_A_AMOUNT|INSUFFICIENT_B_AMOUNT)$/, PRICE_MOVED],
  [/^swapMulti: incorrect user balance$/, PRICE_MOVED],
  [/^\w+: K$/, PRICE_MOVED],
  [/^TransferHelper: TRANSFER_FROM_FAILED$/, INPUT_NOT_TRANSFERABLE],
  [/^\w+: TRANSFER_FAILED$/, OUTPUT_NOT_TRANSFERABLE],
]

// error objects can nest (or loop); nothing real is deeper than this
const MAX_DEPTH = 32

type Node = Record<string, unknown>
const isNode = (v: unknown): v is Node => typeof v === 'object' && v !== null
const text = (v: unknown): string | undefined => (typeof v === 'string' ? v : undefined)

/**
 * The reason inside a failed call: the last `reason`, `data.message`,
 * `details` or `message` found while walking nested errors (`error`, else
 * `data.originalError`, else `cause`).
 */
export function findRevertReason(error: unknown): string | undefined {
  let reason: string | undefined = typeof error === 'string' ? error : undefined
  const seen = new Set<unknown>()
  let node: unknown = error
  while (isNode(node) && !seen.has(node) && seen.size < MAX_DEPTH) {
    seen.add(node)
    const data = isNode(node.data) ? node.data : undefined
    const found = text(node.reason) ?? text(data?.message) ?? text(node.details) ?? text(node.message)
    if (found !== undefined) reason = found
    node = node.error ?? data?.originalError ?? node.cause
  }
  return reason
}

/** A failed transaction in words a user can act on, keeping the contract's own reason. */
export function transactionErrorToUserReadableMessage(error: unknown): string {
  let reason = findRevertReason(error)
  if (reason?.startsWith('execution reverted: ')) reason = reason.slice('execution reverted: '.length)
  if (reason) {
    const known = KNOWN_REASONS.find(([pattern]) => pattern.test(reason!))
    if (known) return `${known[1]} (${reason})`
  }
  if (!reason || reason.includes('undefined is not an object')) {
    console.error(error, 'Could not read the reason of a failed transaction')
    return NO_REASON
  }
  return `Unknown error: "${reason}". Try increasing your slippage tolerance.`
}

import { describe, expect, test, vi } from 'vitest'
import { transactionErrorToUserReadableMessage } from './transactionErrorMessage'

const DEADLINE = 'The transaction could not be sent because the deadline has passed. Please check that your transaction deadline is not too low.'
const PRICE_MOVED = 'This transaction will not succeed either due to price movement or fee on transfer. Try increasing your slippage tolerance.'
const INPUT = 'The input token cannot be transferred. There may be an issue with the input token.'
const OUTPUT = 'The output token cannot be transferred. There may be an issue with the output token.'
const NO_REASON =
  'An error occurred when trying to execute this operation. You may need to increase your slippage tolerance. If that does not work, there may be an incompatibility with the token you are trading.'

describe('transactionErrorToUserReadableMessage', () => {
  test.each([
    { reason: 'execution reverted: VelkorRouter: EXPIRED', expected: `${DEADLINE} (VelkorRouter: EXPIRED)` },
    { reason: 'ZoqRouter: EXPIRED', expected: `${DEADLINE} (ZoqRouter: EXPIRED)` },
    { reason: 'VelkorRouter: INSUFFICIENT_OUTPUT_AMOUNT', expected: `${PRICE_MOVED} (VelkorRouter: INSUFFICIENT_OUTPUT_AMOUNT)` },
    { reason: 'OtherRouter: EXCESSIVE_INPUT_AMOUNT', expected: `${PRICE_MOVED} (OtherRouter: EXCESSIVE_INPUT_AMOUNT)` },
    { reason: 'VelkorRouter: INSUFFICIENT_A_AMOUNT', expected: `${PRICE_MOVED} (VelkorRouter: INSUFFICIENT_A_AMOUNT)` },
    { reason: 'VelkorRouter: INSUFFICIENT_B_AMOUNT', expected: `${PRICE_MOVED} (VelkorRouter: INSUFFICIENT_B_AMOUNT)` },
    { reason: 'swapMulti: incorrect user balance', expected: `${PRICE_MOVED} (swapMulti: incorrect user balance)` },
    { reason: 'Velkor: K', expected: `${PRICE_MOVED} (Velkor: K)` },
    { reason: 'execution reverted: Zoq: K', expected: `${PRICE_MOVED} (Zoq: K)` },
    { reason: 'TransferHelper: TRANSFER_FROM_FAILED', expected: `${INPUT} (TransferHelper: TRANSFER_FROM_FAILED)` },
    { reason: 'Velkor: TRANSFER_FAILED', expected: `${OUTPUT} (Velkor: TRANSFER_FAILED)` },
    { reason: 'Too little received', expected: 'Unknown error: "Too little received". Try increasing your slippage tolerance.' },
    { reason: 'Router: EXPIRED soon', expected: 'Unknown error: "Router: EXPIRED soon". Try increasing your slippage tolerance.' },
  ])('reason "$reason"', ({ reason, expected }) => {
    expect(transactionErrorToUserReadableMessage({ reason })).toBe(expected)
  })

  test.each([
    {
      name: 'nested error keeps the innermost reason',
      error: { message: 'outer', error: { message: 'mid', error: { reason: 'Velkor: K' } } },
      expected: `${PRICE_MOVED} (Velkor: K)`,
    },
    {
      name: 'data.message wins over message',
      error: { message: 'outer', data: { message: 'execution reverted: VelkorRouter: EXPIRED' } },
      expected: `${DEADLINE} (VelkorRouter: EXPIRED)`,
    },
    {
      name: 'data.originalError is walked',
      error: { message: 'x', data: { originalError: { reason: 'Velkor: TRANSFER_FAILED' } } },
      expected: `${OUTPUT} (Velkor: TRANSFER_FAILED)`,
    },
    {
      name: 'a chain client error: the cause chain and the node’s details',
      error: Object.assign(new Error('The contract function "swap" reverted.'), {
        cause: { details: 'execution reverted: VelkorRouter: EXPIRED', message: 'long text' },
      }),
      expected: `${DEADLINE} (VelkorRouter: EXPIRED)`,
    },
    { name: 'a plain text', error: 'Velkor: K', expected: `${PRICE_MOVED} (Velkor: K)` },
  ])('$name', ({ error, expected }) => {
    expect(transactionErrorToUserReadableMessage(error)).toBe(expected)
  })

  test.each([
    { name: 'no reason at all', error: {} },
    { name: 'nothing', error: undefined },
    { name: 'an empty reason', error: { reason: '' } },
    { name: 'a browser type error', error: { message: "undefined is not an object (evaluating 'a.b')" } },
  ])('$name gives the generic text and logs the error', ({ error }) => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => undefined)
    expect(transactionErrorToUserReadableMessage(error)).toBe(NO_REASON)
    expect(log).toHaveBeenCalledTimes(1)
    log.mockRestore()
  })

  test('an error that contains itself is read once, not forever', () => {
    const looping: Record<string, unknown> = { message: 'Velkor: K' }
    looping.error = looping
    expect(transactionErrorToUserReadableMessage(looping)).toBe(`${PRICE_MOVED} (Velkor: K)`)
  })
})

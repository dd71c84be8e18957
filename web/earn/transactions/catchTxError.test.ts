import { describe, expect, test } from 'vitest'
import { runCatchingTxError } from './catchTxError'

const HASH = `0x${'ab'.repeat(32)}` as const

function reporting(receiptStatus = 'success') {
  const events: string[] = []
  return {
    events,
    submitted: (hash: string) => events.push(`submitted ${hash.slice(0, 6)}`),
    failed: (title: string, text: string, hash?: string) => events.push(`${title}: ${text}${hash ? ` [${hash.slice(0, 6)}]` : ''}`),
    waitForReceipt: async () => ({ status: receiptStatus }),
  }
}

describe('a transaction attempt', () => {
  test('success returns the receipt after "submitted"', async () => {
    const r = reporting()
    expect(await runCatchingTxError(async () => ({ hash: HASH }), r)).toEqual({ status: 'success' })
    expect(r.events).toEqual(['submitted 0xabab'])
  })

  test('nothing sent (pid 0) ends quietly', async () => {
    const r = reporting()
    expect(await runCatchingTxError(async () => undefined, r)).toBeNull()
    expect(r.events).toEqual([])
  })

  test.each([
    ['a wallet refusal is silent', { message: 'x', cause: { message: 'User rejected the request.' } }, []],
    [
      'an error before the hash: short message',
      Object.assign(new Error('long'), { shortMessage: 'gas too low' }),
      ['Error: Transaction failed with error: gas too low'],
    ],
    ['a text error before the hash', 'boom', ['Error: Transaction failed with error: boom']],
    ['a strange value before the hash', 42, ['Error: Please try again. Confirm the transaction and make sure you are paying enough gas!']],
  ])('%s', async (_name, error, events) => {
    const r = reporting()
    expect(
      await runCatchingTxError(async () => {
        throw error
      }, r),
    ).toBeNull()
    expect(r.events).toEqual(events)
  })

  test('after the hash: a reverted receipt is "Failed" with the link; an error shows its details', async () => {
    const reverted = reporting('reverted')
    expect(await runCatchingTxError(async () => ({ hash: HASH }), reverted)).toBeNull()
    expect(reverted.events).toEqual(['submitted 0xabab', 'Failed: Transaction failed with error: Failed [0xabab]'])

    const r = reporting()
    r.waitForReceipt = async () => {
      throw Object.assign(new Error('m'), { details: 'node went away' })
    }
    await runCatchingTxError(async () => ({ hash: HASH }), r)
    expect(r.events).toEqual(['submitted 0xabab', 'Failed: Transaction failed with error: node went away [0xabab]'])
  })
})

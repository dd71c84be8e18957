import type { Client } from 'viem'
import type { WaitForTransactionReceiptParameters } from 'viem/actions'
import type { TransactionReceiptRecord } from '../state/transactions'

export const NOT_FOUND_PREFIXES = [
  'Transaction not found: ',
  'Transaction receipt not found: ',
  'Block not found for transaction: ',
  'Timeout reached when fetching transaction receipt: ',
]

/** Errors that mean "not mined yet": worth asking again. */
export function isNotFoundYet(error: unknown): boolean {
  const e = error as { message?: string; shortMessage?: string; name?: string } | undefined
  const text = `${e?.shortMessage ?? ''} ${e?.message ?? ''}`
  if (['TransactionNotFoundError', 'TransactionReceiptNotFoundError', 'BlockNotFoundError', 'WaitForTransactionReceiptTimeoutError'].includes(e?.name ?? ''))
    return true
  return NOT_FOUND_PREFIXES.some((p) => text.includes(p.trim().replace(/:$/, '')))
}

export const randomWait = (min = 5000, max = 10000) => min + Math.random() * (max - min)

/** Tries `read` once more for each of up to `retries` not-found failures; other errors fail at once. */
export async function withNotFoundRetries<T>(read: () => Promise<T>, { retries = 10, firstDelay = 0, wait = () => randomWait() } = {}): Promise<T> {
  const sleep = (ms: number) => new Promise((r) => setTimeout(r, ms))
  if (firstDelay) await sleep(firstDelay)
  for (let attempt = 0; ; attempt += 1) {
    try {
      return await read()
    } catch (error) {
      if (attempt >= retries || !isNotFoundYet(error)) throw error
      await sleep(wait())
    }
  }
}

export function toReceiptRecord(receipt: {
  blockHash: string
  blockNumber: bigint | number
  contractAddress?: string | null
  from: string
  status: 'success' | 'reverted' | number | string
  to?: string | null
  transactionHash: string
  transactionIndex: number
}): TransactionReceiptRecord {
  return {
    blockHash: receipt.blockHash,
    blockNumber: Number(receipt.blockNumber),
    contractAddress: receipt.contractAddress ?? null,
    from: receipt.from,
    status: receipt.status === 'success' || receipt.status === 1 || receipt.status === '0x1' ? 1 : 0,
    to: receipt.to ?? null,
    transactionHash: receipt.transactionHash,
    transactionIndex: receipt.transactionIndex,
  }
}

/** Waits for a receipt on a bare client; the wait's code loads with the first transaction watched. */
export async function waitForReceipt(client: Client, parameters: WaitForTransactionReceiptParameters) {
  const { waitForTransactionReceipt } = await import('../../routing/chain/sendingActions')
  return waitForTransactionReceipt(client, parameters)
}

import type { PublicClient, WalletClient } from 'viem'
import { calculateGasMargin } from '../../frame/transactions/gas'
import type { RemoveCandidate } from './removeMethods'

type Address = `0x${string}`

export class NoWorkingRemoval extends Error {
  constructor(readonly lastError: unknown) {
    super('This transaction would fail')
  }
}

/**
 * Estimates each candidate in order and sends the first that would succeed,
 * with the gas margin over its estimate and the wallet's own gas price.
 * Throws `NoWorkingRemoval` (with the last estimate's error) when none would.
 */
export async function sendFirstWorkingRemoval(
  client: Pick<PublicClient, 'estimateGas'>,
  wallet: Pick<WalletClient, 'sendTransaction'>,
  account: Address,
  router: Address,
  candidates: RemoveCandidate[],
): Promise<{ hash: Address; method: string }> {
  let lastError: unknown
  for (const { method, calldata } of candidates) {
    let gas: bigint
    try {
      gas = await client.estimateGas({ account, to: router, data: calldata, value: 0n })
    } catch (error) {
      console.error(`estimate ${method} failed`, error)
      lastError = error
      continue
    }
    const hash = await wallet.sendTransaction({ account, chain: null, to: router, data: calldata, value: 0n, gas: calculateGasMargin(gas) })
    return { hash, method }
  }
  throw new NoWorkingRemoval(lastError)
}

import { isUserRejected } from '../../frame/transactions/errors'
import type { RemovePermit } from './removeMethods'
import { splitSignature } from './splitSignature'

export interface SignedRemovePermit extends RemovePermit {
  /** The LP amount signed for: a permit for any other amount would not verify. */
  value: bigint
}

/**
 * "Enable" on a classic removal: sign a permit for exactly `liquidity` LP
 * tokens until `deadline`. A user who declines is left as they were; any
 * other signing failure (a wallet without typed-data support, a malformed
 * signature) falls back to an on-chain approval of the same amount.
 */
export async function enableRemoval(deps: {
  ready: boolean
  deadline: bigint | undefined
  liquidity: bigint | undefined
  readNonce: () => Promise<bigint>
  sign: (nonce: bigint, deadline: bigint) => Promise<string>
  approve: () => Promise<unknown>
  toastError: (title: string, description?: string) => void
}): Promise<SignedRemovePermit | undefined> {
  const { deadline, liquidity } = deps
  if (!deps.ready || deadline === undefined) throw new Error('missing dependencies')
  if (!liquidity) {
    deps.toastError('Error', 'Missing liquidity amount')
    return undefined
  }
  const nonce = await deps.readNonce()
  try {
    const signature = await deps.sign(nonce, deadline)
    return { ...splitSignature(signature), deadline, value: liquidity }
  } catch (error) {
    if (isUserRejected(error)) return undefined
    console.error('permit signature failed, approving instead', error)
    await deps.approve()
    return undefined
  }
}

import { decodeFunctionResult, type Abi } from 'viem'
import type { CallResult } from './slice'

export interface CallState {
  valid: boolean
  loading: boolean
  syncing: boolean
  error: boolean
  result?: unknown
  blockNumber?: number
}

export const INVALID_CALL_STATE: CallState = { valid: false, loading: false, syncing: false, error: false }
export const LOADING_CALL_STATE: CallState = { valid: true, loading: true, syncing: true, error: false }

/** Result of a call turned into what components read. */
export function toCallState(
  callResult: CallResult | undefined,
  abi: Abi | undefined,
  functionName: string | undefined,
  latestBlock: number | undefined,
  hasCall = true,
): CallState {
  if (!hasCall || !callResult) return hasCall ? LOADING_CALL_STATE : INVALID_CALL_STATE
  const { data, blockNumber } = callResult
  if (!blockNumber || !abi || !functionName || !latestBlock) return LOADING_CALL_STATE
  const syncing = blockNumber < latestBlock
  let result: unknown
  if (data && data !== '0x') {
    try {
      result = decodeFunctionResult({ abi, functionName, data: data as `0x${string}` })
    } catch (error) {
      console.debug('Result data parsing failed', abi, data, error)
      return { valid: true, loading: false, error: true, syncing, blockNumber }
    }
  }
  const success = Boolean(data && data !== '0x')
  return { valid: true, loading: false, syncing, result: success ? result : undefined, error: !success, blockNumber }
}

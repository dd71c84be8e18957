import { createSlice, type PayloadAction } from '@reduxjs/toolkit'
import { toCallKey, type Call } from './callKeys'

export interface CallResult {
  data?: string | null
  blockNumber?: number
  fetchingBlockNumber?: number
}

export interface MulticallState {
  /** chain id → call key → blocks-per-fetch → subscriber count */
  callListeners: Record<number, Record<string, Record<number, number>>>
  callResults: Record<number, Record<string, CallResult>>
}

interface ListenerPayload {
  chainId: number
  calls: Call[]
  options: { blocksPerFetch: number }
}

const initialState: MulticallState = { callListeners: {}, callResults: {} }

export const multicallSlice = createSlice({
  name: 'multicall',
  initialState,
  reducers: {
    addMulticallListeners(state, { payload: { chainId, calls, options } }: PayloadAction<ListenerPayload>) {
      const byKey = (state.callListeners[chainId] ??= {})
      for (const call of calls) {
        const key = toCallKey(call)
        const counts = (byKey[key] ??= {})
        counts[options.blocksPerFetch] = (counts[options.blocksPerFetch] ?? 0) + 1
      }
    },
    removeMulticallListeners(state, { payload: { chainId, calls, options } }: PayloadAction<ListenerPayload>) {
      const byKey = state.callListeners[chainId]
      if (!byKey) return
      for (const call of calls) {
        const key = toCallKey(call)
        const counts = byKey[key]
        if (!counts || !counts[options.blocksPerFetch]) continue
        if (counts[options.blocksPerFetch] === 1) delete counts[options.blocksPerFetch]
        else counts[options.blocksPerFetch] -= 1
      }
    },
    fetchingMulticallResults(
      state,
      { payload: { chainId, calls, fetchingBlockNumber } }: PayloadAction<{ chainId: number; calls: Call[]; fetchingBlockNumber: number }>,
    ) {
      const byKey = (state.callResults[chainId] ??= {})
      for (const call of calls) {
        const key = toCallKey(call)
        const current = byKey[key]
        if (!current) byKey[key] = { fetchingBlockNumber }
        else if ((current.fetchingBlockNumber ?? 0) < fetchingBlockNumber) current.fetchingBlockNumber = fetchingBlockNumber
      }
    },
    errorFetchingMulticallResults(
      state,
      { payload: { chainId, calls, fetchingBlockNumber } }: PayloadAction<{ chainId: number; calls: Call[]; fetchingBlockNumber: number }>,
    ) {
      const byKey = (state.callResults[chainId] ??= {})
      for (const call of calls) {
        const key = toCallKey(call)
        const current = byKey[key]
        // Only the fetch this mark belongs to may turn the key into a failure.
        if (!current || current.fetchingBlockNumber !== fetchingBlockNumber) continue
        byKey[key] = { data: null, blockNumber: fetchingBlockNumber }
      }
    },
    updateMulticallResults(
      state,
      { payload: { chainId, results, blockNumber } }: PayloadAction<{ chainId: number; results: Record<string, string | null>; blockNumber: number }>,
    ) {
      const byKey = (state.callResults[chainId] ??= {})
      for (const [key, data] of Object.entries(results)) {
        const current = byKey[key]
        if ((current?.blockNumber ?? 0) > blockNumber) continue
        byKey[key] = { data, blockNumber }
      }
    },
  },
})

export const { addMulticallListeners, removeMulticallListeners, fetchingMulticallResults, errorFetchingMulticallResults, updateMulticallResults } =
  multicallSlice.actions

/** Smallest positive blocks-per-fetch of each listened key. */
export function activeListeningKeys(listeners: MulticallState['callListeners'], chainId: number): Record<string, number> {
  const byKey = listeners[chainId]
  if (!byKey) return {}
  const out: Record<string, number> = {}
  for (const [key, counts] of Object.entries(byKey)) {
    const live = Object.keys(counts)
      .filter((bpf) => counts[Number(bpf)] > 0)
      .map(Number)
    if (live.length) out[key] = Math.min(...live)
  }
  return out
}

/** Keys whose result is missing or older than their blocks-per-fetch allows and not already being fetched. */
export function outdatedListeningKeys(
  results: MulticallState['callResults'],
  keys: Record<string, number>,
  chainId: number,
  latestBlock: number | undefined,
): string[] {
  if (!latestBlock) return []
  const byKey = results[chainId]
  if (!byKey) return Object.keys(keys)
  return Object.keys(keys).filter((key) => {
    const data = byKey[key]
    if (!data) return true
    const minDataBlock = latestBlock - (keys[key] - 1)
    if (data.fetchingBlockNumber !== undefined && data.fetchingBlockNumber >= minDataBlock) return false
    return data.blockNumber === undefined || data.blockNumber < minDataBlock
  })
}

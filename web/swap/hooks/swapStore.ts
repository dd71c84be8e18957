import { useCallback, useSyncExternalStore } from 'react'
import { initialSwapState, swapReducer, type SwapState } from '../state'

type Action = Parameters<typeof swapReducer>[1]

/**
 * The one swap store of the application: it outlives the page's components,
 * so leaving the page and coming back keeps the form as it was.
 */
function createSwapStore() {
  let state: SwapState = initialSwapState
  const listeners = new Set<() => void>()
  return {
    getState: () => state,
    dispatch(action: Action) {
      const next = swapReducer(state, action)
      if (next === state) return
      state = next
      listeners.forEach((listener) => listener())
    },
    subscribe(listener: () => void) {
      listeners.add(listener)
      return () => listeners.delete(listener)
    },
  }
}

export const swapStore = createSwapStore()

export function useSwapState(): SwapState {
  return useSyncExternalStore(swapStore.subscribe, swapStore.getState, () => initialSwapState)
}

export function useSwapDispatch(): (action: Action) => void {
  return useCallback((action: Action) => swapStore.dispatch(action), [])
}

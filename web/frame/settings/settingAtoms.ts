import { atom } from 'jotai'
import { atomWithStorage, createJSONStorage } from 'jotai/utils'
import {
  DEFAULT_DEADLINE_SECONDS,
  DEFAULT_SLIPPAGE_BPS,
  EXPERT_ACK_KEY,
  EXPERT_MODE_KEY,
  HIDE_CLOSED_POSITIONS_KEY,
  SINGLE_HOP_KEY,
  SLIPPAGE_KEY,
  TX_TTL_KEY,
} from './storageKeys'

// Storage that never throws: a blocked or full storage leaves the default in
// force for this page and the setting still works in memory.
function safeLocalStorage(): Storage {
  const memory = new Map<string, string>()
  const fallback = {
    getItem: (k: string) => memory.get(k) ?? null,
    setItem: (k: string, v: string) => void memory.set(k, v),
    removeItem: (k: string) => void memory.delete(k),
  }
  const real = () => (typeof window === 'undefined' ? undefined : window.localStorage)
  return {
    getItem(k: string) {
      try {
        return real()?.getItem(k) ?? fallback.getItem(k)
      } catch {
        return fallback.getItem(k)
      }
    },
    setItem(k: string, v: string) {
      fallback.setItem(k, v)
      try {
        real()?.setItem(k, v)
      } catch {
        /* in memory only */
      }
    },
    removeItem(k: string) {
      fallback.removeItem(k)
      try {
        real()?.removeItem(k)
      } catch {
        /* in memory only */
      }
    },
  } as Storage
}

/** JSON values that other tabs pick up through the storage event. */
function watchedStorage<T>() {
  const storage = createJSONStorage<T>(safeLocalStorage)
  return {
    ...storage,
    // A corrupt stored value must not break the page: the default applies.
    getItem(key: string, initial: T): T {
      try {
        const value = storage.getItem(key, initial) as T
        return value === null || value === undefined ? initial : value
      } catch {
        return initial
      }
    },
    // Other tabs' writes arrive as storage events.
    subscribe(key: string, callback: (value: T) => void, initial: T) {
      if (typeof window === 'undefined') return () => undefined
      const onStorage = (e: StorageEvent) => {
        if (e.key !== key) return
        if (e.newValue === null) return callback(initial)
        try {
          callback(JSON.parse(e.newValue) as T)
        } catch {
          callback(initial)
        }
      }
      window.addEventListener('storage', onStorage)
      return () => window.removeEventListener('storage', onStorage)
    },
  }
}

function isNumber(v: unknown): v is number {
  return typeof v === 'number' && Number.isFinite(v)
}

function typed<T>(key: string, initial: T, accept: (v: unknown) => boolean, watched = true) {
  const base = atomWithStorage<T>(key, initial, watchedStorage<T>(), { getOnInit: true })
  if (!watched) {
    // Not followed across tabs: drop the storage subscription.
    const plain = atomWithStorage<T>(key, initial, { ...watchedStorage<T>(), subscribe: undefined }, { getOnInit: true })
    return atom(
      (get) => {
        const v = get(plain)
        return accept(v) ? v : initial
      },
      (_get, set, v: T) => set(plain, v),
    )
  }
  return atom(
    (get) => {
      const v = get(base)
      return accept(v) ? v : initial
    },
    (_get, set, v: T) => set(base, v),
  )
}

export const slippageAtom = typed<number>(SLIPPAGE_KEY, DEFAULT_SLIPPAGE_BPS, isNumber)
export const deadlineAtom = typed<number>(TX_TTL_KEY, DEFAULT_DEADLINE_SECONDS, isNumber)
const isBool = (v: unknown) => typeof v === 'boolean'
export const expertModeAtom = typed<boolean>(EXPERT_MODE_KEY, false, isBool)
export const expertAckAtom = typed<boolean>(EXPERT_ACK_KEY, true, isBool)
export const singleHopAtom = typed<boolean>(SINGLE_HOP_KEY, false, isBool)
export const hideClosedPositionsAtom = typed<boolean>(HIDE_CLOSED_POSITIONS_KEY, false, isBool, false)

import { combineReducers, configureStore, type Reducer, type UnknownAction } from '@reduxjs/toolkit'
import { persistReducer, persistStore } from 'redux-persist'
import createWebStorage from 'redux-persist/lib/storage/createWebStorage'
import { listsReducer, restoreLists, type ListsState } from '../lists/listsSlice'
import { loadStoredLists, saveLists } from '../lists/listStorage'
import { multicallSlice } from '../multicall/slice'
import { transactionsSlice } from './transactions'
import { userSlice } from './user'

// During the static export there is no browser storage: persist nowhere.
function persistStorage() {
  if (typeof window !== 'undefined') return createWebStorage('local')
  return {
    getItem: async () => null,
    setItem: async (_key: string, value: string) => value,
    removeItem: async () => undefined,
  }
}

const staticReducers = {
  user: userSlice.reducer,
  transactions: transactionsSlice.reducer,
  multicall: multicallSlice.reducer,
  lists: listsReducer,
  listsReady: (state: boolean = false, action: { type: string }) => (action.type === restoreLists.type ? true : state),
}
const staticRoot = combineReducers(staticReducers)

// Slices a view brings with its own code (the farms slice, for example) join
// the store when that view loads; they are never persisted.
const injectedReducers: Record<string, Reducer> = {}
let combinedRoot: Reducer = staticRoot

function rootReducer(state: ReturnType<typeof staticRoot> | undefined, action: UnknownAction): ReturnType<typeof staticRoot> {
  return combinedRoot(state, action)
}

const INJECTED = 'store/reducerInjected'

/** Adds a view's slice under `key` once; later calls with the same key are ignored. */
export function injectReducer(key: string, reducer: Reducer) {
  if (key in staticReducers || injectedReducers[key]) return
  injectedReducers[key] = reducer
  combinedRoot = combineReducers({ ...staticReducers, ...injectedReducers })
  store?.dispatch({ type: INJECTED, payload: key })
}

const persisted = persistReducer({ key: 'primary', version: 1, storage: persistStorage(), whitelist: ['user', 'transactions'] }, rootReducer)

export function makeStore() {
  return configureStore({
    reducer: persisted,
    middleware: (getDefault) =>
      getDefault({
        serializableCheck: false,
        immutableCheck: false,
      }),
  })
}

// Kept for the callers that list the persistence actions.

export type AppStore = ReturnType<typeof makeStore>
export type AppState = ReturnType<typeof rootReducer>

let store: AppStore | undefined
let persistor: ReturnType<typeof persistStore> | undefined

/** Reads the stored token lists, then writes the list state back after each change. */
function persistLists(s: AppStore) {
  void loadStoredLists().then((stored) => {
    s.dispatch(restoreLists(stored))
    let last: ListsState = s.getState().lists
    s.subscribe(() => {
      const now = s.getState().lists
      if (now !== last) {
        last = now
        void saveLists(now)
      }
    })
  })
}

/** One store per page load, restored from browser storage. */
export function getStore() {
  if (!store) {
    store = makeStore()
    persistor = persistStore(store)
    if (typeof window !== 'undefined') persistLists(store)
  }
  return { store, persistor: persistor! }
}

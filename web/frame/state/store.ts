import { combineReducers, configureStore } from '@reduxjs/toolkit'
import { FLUSH, PAUSE, PERSIST, persistReducer, persistStore, PURGE, REGISTER, REHYDRATE } from 'redux-persist'
import createWebStorage from 'redux-persist/lib/storage/createWebStorage'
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

const rootReducer = combineReducers({
  user: userSlice.reducer,
  transactions: transactionsSlice.reducer,
})

const persisted = persistReducer(
  { key: 'primary', version: 1, storage: persistStorage(), whitelist: ['user', 'transactions'] },
  rootReducer,
)

export function makeStore() {
  return configureStore({
    reducer: persisted,
    middleware: (getDefault) =>
      getDefault({ serializableCheck: { ignoredActions: [FLUSH, REHYDRATE, PAUSE, PERSIST, PURGE, REGISTER] } }),
  })
}

export type AppStore = ReturnType<typeof makeStore>
export type AppState = ReturnType<typeof rootReducer>

let store: AppStore | undefined
let persistor: ReturnType<typeof persistStore> | undefined

/** One store per page load, restored from browser storage. */
export function getStore() {
  if (!store) {
    store = makeStore()
    persistor = persistStore(store)
  }
  return { store, persistor: persistor! }
}

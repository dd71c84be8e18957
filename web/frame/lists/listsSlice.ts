import { createAction, createReducer } from '@reduxjs/toolkit'
import { DEFAULT_ACTIVE_LIST_URLS, DEFAULT_LIST_OF_LISTS, UNSUPPORTED_LIST_URLS } from './listUrls'
import { getVersionUpgrade, VersionUpgrade, type TokenList } from './types'

export interface ListEntry {
  current: TokenList | null
  pendingUpdate: TokenList | null
  loadingRequestId: string | null
  error: string | null
}

export interface ListsState {
  byUrl: Record<string, ListEntry>
  activeListUrls: string[] | undefined
  lastInitializedDefaultListOfLists?: string[]
}

export const NEW_LIST: ListEntry = { current: null, pendingUpdate: null, loadingRequestId: null, error: null }

export function initialListsState(
  defaults: string[] = DEFAULT_LIST_OF_LISTS,
  active: string[] = DEFAULT_ACTIVE_LIST_URLS,
  unsupported: string[] = UNSUPPORTED_LIST_URLS,
): ListsState {
  const byUrl: Record<string, ListEntry> = {}
  for (const url of [...defaults, ...unsupported]) byUrl[url] = { ...NEW_LIST }
  return { byUrl, activeListUrls: [...active], lastInitializedDefaultListOfLists: [...defaults] }
}

export const fetchTokenList = {
  pending: createAction<{ url: string; requestId: string }>('lists/fetchTokenList/pending'),
  fulfilled: createAction<{ url: string; tokenList: TokenList; requestId: string }>('lists/fetchTokenList/fulfilled'),
  rejected: createAction<{ url: string; requestId: string; errorMessage: string }>('lists/fetchTokenList/rejected'),
}
export const addList = createAction<string>('lists/addList')
export const removeList = createAction<string>('lists/removeList')
export const enableList = createAction<string>('lists/enableList')
export const disableList = createAction<string>('lists/disableList')
export const acceptListUpdate = createAction<string>('lists/acceptListUpdate')
export const updateListVersion = createAction('lists/updateListVersion')
/** The stored copy, read from IndexedDB at start. */
export const restoreLists = createAction<ListsState | null>('lists/restore')

export function createListsReducer(
  initial: ListsState = initialListsState(),
  defaults: string[] = DEFAULT_LIST_OF_LISTS,
  defaultActive: string[] = DEFAULT_ACTIVE_LIST_URLS,
) {
  return createReducer(initial, (builder) =>
    builder
      .addCase(restoreLists, (state, { payload }) => (payload && typeof payload === 'object' && payload.byUrl ? payload : state))
      .addCase(fetchTokenList.pending, (state, { payload: { requestId, url } }) => {
        const entry = state.byUrl[url]
        state.byUrl[url] = { current: entry?.current ?? null, pendingUpdate: entry?.pendingUpdate ?? null, loadingRequestId: requestId, error: null }
      })
      .addCase(fetchTokenList.fulfilled, (state, { payload: { requestId, tokenList, url } }) => {
        const entry = state.byUrl[url]
        const current = entry?.current
        const loadingRequestId = entry?.loadingRequestId
        if (current) {
          if (getVersionUpgrade(current.version, tokenList.version) === VersionUpgrade.NONE) return
          if (loadingRequestId === null || loadingRequestId === undefined || loadingRequestId === requestId) {
            state.byUrl[url] = { ...entry, loadingRequestId: null, error: null, current, pendingUpdate: tokenList }
          }
          return
        }
        if (defaultActive.includes(url) && !(state.activeListUrls ?? []).includes(url)) {
          state.activeListUrls = [...(state.activeListUrls ?? []), url]
        }
        state.byUrl[url] = { ...(entry ?? NEW_LIST), loadingRequestId: null, error: null, current: tokenList, pendingUpdate: null }
      })
      .addCase(fetchTokenList.rejected, (state, { payload: { url, requestId, errorMessage } }) => {
        // A newer request is in flight: this answer is stale.
        if (state.byUrl[url]?.loadingRequestId !== requestId) return
        state.byUrl[url] = { ...state.byUrl[url], loadingRequestId: null, error: errorMessage, current: null, pendingUpdate: null }
      })
      .addCase(addList, (state, { payload: url }) => {
        if (!state.byUrl[url]) state.byUrl[url] = { ...NEW_LIST }
      })
      .addCase(removeList, (state, { payload: url }) => {
        delete state.byUrl[url]
        if (state.activeListUrls) state.activeListUrls = state.activeListUrls.filter((u) => u !== url)
      })
      .addCase(enableList, (state, { payload: url }) => {
        if (!state.byUrl[url]) state.byUrl[url] = { ...NEW_LIST }
        if (!state.activeListUrls) state.activeListUrls = [url]
        else if (!state.activeListUrls.includes(url)) state.activeListUrls.push(url)
      })
      .addCase(disableList, (state, { payload: url }) => {
        if (state.activeListUrls) state.activeListUrls = state.activeListUrls.filter((u) => u !== url)
      })
      .addCase(acceptListUpdate, (state, { payload: url }) => {
        const entry = state.byUrl[url]
        if (!entry?.pendingUpdate) throw new Error('accept list update called without pending update')
        state.byUrl[url] = { ...entry, pendingUpdate: null, current: entry.pendingUpdate }
      })
      .addCase(updateListVersion, (state) => {
        if (!state.lastInitializedDefaultListOfLists) {
          const fresh = initialListsState(defaults, defaultActive)
          state.byUrl = fresh.byUrl
          state.activeListUrls = fresh.activeListUrls
        } else {
          const previous = new Set(state.lastInitializedDefaultListOfLists)
          const now = new Set(defaults)
          for (const url of defaults) if (!previous.has(url) && !state.byUrl[url]) state.byUrl[url] = { ...NEW_LIST }
          for (const url of previous) if (!now.has(url)) delete state.byUrl[url]
        }
        state.lastInitializedDefaultListOfLists = [...defaults]
        if (!state.activeListUrls || state.activeListUrls.length === 0) {
          state.activeListUrls = [...defaultActive]
          for (const url of defaultActive) if (!state.byUrl[url]) state.byUrl[url] = { ...NEW_LIST }
        }
      }),
  )
}

export const listsReducer = createListsReducer()

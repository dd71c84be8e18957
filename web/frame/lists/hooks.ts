import { nanoid } from '@reduxjs/toolkit'
import { useCallback, useMemo } from 'react'
import { useDispatch, useSelector } from 'react-redux'
import { useActiveChainId } from '../chains/active/useActiveChainId'
import { BUILT_IN_LIST } from './builtInList'
import { getTokenList } from './getTokenList'
import { DEFAULT_LIST_OF_LISTS, isListOfferedOn, OFFICIAL_LISTS, UNSUPPORTED_LIST_URLS } from './listUrls'
import { fetchTokenList, type ListsState } from './listsSlice'
import { combineLists, type TokenAddressMap } from './tokenMap'
import type { TokenList } from './types'

type State = { lists: ListsState; listsReady: boolean }

export const useListsReady = () => useSelector((s: State) => s.listsReady)
export const useListState = () => useSelector((s: State) => s.lists)

export function useAllLists(): ListsState['byUrl'] {
  const { chainId } = useActiveChainId()
  const byUrl = useSelector((s: State) => s.lists.byUrl)
  return useMemo(() => {
    return Object.fromEntries(Object.entries(byUrl).filter(([url]) => isListOfferedOn(url, chainId)))
  }, [byUrl, chainId])
}

export function useActiveListUrls(): string[] {
  const { chainId } = useActiveChainId()
  const active = useSelector((s: State) => s.lists.activeListUrls)
  return useMemo(() => {
    return (active ?? []).filter((u) => !UNSUPPORTED_LIST_URLS.includes(u) && isListOfferedOn(u, chainId))
  }, [active, chainId])
}

export function useInactiveListUrls(): string[] {
  const byUrl = useSelector((s: State) => s.lists.byUrl)
  const active = useSelector((s: State) => s.lists.activeListUrls)
  return useMemo(() => Object.keys(byUrl).filter((u) => !(active ?? []).includes(u) && !UNSUPPORTED_LIST_URLS.includes(u)), [byUrl, active])
}

export function useCombinedActiveList(): TokenAddressMap {
  const urls = useActiveListUrls()
  const byUrl = useSelector((s: State) => s.lists.byUrl)
  return useMemo(() => combineLists(urls, byUrl, DEFAULT_LIST_OF_LISTS, BUILT_IN_LIST), [urls, byUrl])
}

export function useCombinedInactiveList(): TokenAddressMap {
  const urls = useInactiveListUrls()
  const byUrl = useSelector((s: State) => s.lists.byUrl)
  return useMemo(() => combineLists(urls, byUrl, DEFAULT_LIST_OF_LISTS), [urls, byUrl])
}

export function useOfficialsList(): TokenAddressMap {
  const byUrl = useSelector((s: State) => s.lists.byUrl)
  return useMemo(() => combineLists(OFFICIAL_LISTS, byUrl, DEFAULT_LIST_OF_LISTS, BUILT_IN_LIST), [byUrl])
}

export function useIsListActive(url: string): boolean {
  return useActiveListUrls().includes(url)
}

/** Fetches a list and records the outcome; with dispatch off it only fetches (preview). */
/* eslint-disable react-hooks/rules-of-hooks -- the prefixed name is the one callers know; it is a hook all the same */
export function react_useFetchListCallback(): (url: string, sendDispatch?: boolean) => Promise<TokenList> {
  const dispatch = useDispatch()
  return useCallback(
    async (url: string, sendDispatch = true) => {
      const requestId = nanoid()
      if (sendDispatch) dispatch(fetchTokenList.pending({ requestId, url }))
      try {
        const tokenList = await getTokenList(url)
        if (sendDispatch) dispatch(fetchTokenList.fulfilled({ url, tokenList, requestId }))
        return tokenList
      } catch (error) {
        console.debug(`Failed to get list at url ${url}`, error)
        if (sendDispatch) dispatch(fetchTokenList.rejected({ url, requestId, errorMessage: (error as Error).message }))
        throw error
      }
    },
    [dispatch],
  )
}
/* eslint-enable react-hooks/rules-of-hooks */

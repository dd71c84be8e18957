import { useRouter } from 'next/router'
import { useEffect, useRef } from 'react'
import { useDispatch, useSelector } from 'react-redux'
import { react_useFetchListCallback, useListsReady } from './hooks'
import { LIST_REFRESH_PATH_PREFIXES } from './listUrls'
import { acceptListUpdate, updateListVersion, type ListsState } from './listsSlice'
import { getVersionUpgrade, VersionUpgrade } from './types'

export const LIST_REFRESH_MS = 600_000

export function isListRefreshPath(path: string): boolean {
  return LIST_REFRESH_PATH_PREFIXES.some((prefix) => path.startsWith(prefix))
}

/** Start-up fetch, the ten-minute refresh on the trading pages and automatic acceptance of version bumps. */
export function ListsUpdater() {
  const dispatch = useDispatch()
  const ready = useListsReady()
  const lists = useSelector((s: { lists: ListsState }) => s.lists.byUrl)
  const fetchList = react_useFetchListCallback()
  const { pathname } = useRouter()
  const versionChecked = useRef(false)
  const initialFetchDone = useRef(false)

  useEffect(() => {
    if (!ready || versionChecked.current) return
    versionChecked.current = true
    dispatch(updateListVersion())
  }, [ready, dispatch])

  useEffect(() => {
    if (!ready || !versionChecked.current || initialFetchDone.current) return
    initialFetchDone.current = true
    for (const [url, entry] of Object.entries(lists)) {
      if (!entry.current && !entry.loadingRequestId && !entry.error) fetchList(url).catch((e) => console.debug('list added fetching error', e))
    }
  }, [ready, lists, fetchList])

  const listsRef = useRef(lists)
  listsRef.current = lists
  useEffect(() => {
    if (!ready || !isListRefreshPath(pathname)) return undefined
    const timer = setInterval(() => {
      for (const url of Object.keys(listsRef.current)) fetchList(url).catch((e) => console.debug('interval list fetching error', e))
    }, LIST_REFRESH_MS)
    return () => clearInterval(timer)
  }, [ready, pathname, fetchList])

  useEffect(() => {
    for (const [url, entry] of Object.entries(lists)) {
      if (!entry.current || !entry.pendingUpdate) continue
      if (getVersionUpgrade(entry.current.version, entry.pendingUpdate.version) === VersionUpgrade.NONE) {
        console.error('unexpected no version bump')
        continue
      }
      dispatch(acceptListUpdate(url))
    }
  }, [lists, dispatch])

  return null
}

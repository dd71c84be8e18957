import { useState } from 'react'
import { useDispatch, useSelector } from 'react-redux'
import { deployment } from '../config/deployment'
import { react_useFetchListCallback } from '../lists/hooks'
import { enableList, removeList, type ListsState } from '../lists/listsSlice'
import type { TokenList } from '../lists/types'
import { ListLogo } from '../tokens/CurrencyLogo'
import { ActionButton, Column, DangerBox } from './styles'

export function listViewerLink(url: string): string {
  const viewer = deployment.services.tokenListViewer ?? 'https://tokenlists.org/token-list'
  return `${viewer}?url=${encodeURIComponent(url)}`
}

export function ImportList({ listURL, list, onImport }: { listURL: string; list: TokenList; onImport: () => void }) {
  const dispatch = useDispatch()
  const [understood, setUnderstood] = useState(false)
  const [error, setError] = useState<string>()
  const fetchList = react_useFetchListCallback()
  const loading = useSelector((s: { lists: ListsState }) => Boolean(s.lists.byUrl[listURL]?.loadingRequestId))

  const handleAddList = () => {
    if (loading) return
    setError(undefined)
    fetchList(listURL)
      .then(() => {
        dispatch(enableList(listURL))
        onImport()
      })
      .catch((e: Error) => {
        setError(e.message)
        dispatch(removeList(listURL))
      })
  }

  return (
    <Column>
      <div style={{ display: 'flex', gap: 12, alignItems: 'center' }}>
        {list.logoURI && <ListLogo logoURI={list.logoURI} size="40px" />}
        <div>
          <strong>{list.name}</strong>
          <div>{`${list.tokens.length} tokens`}</div>
          <a href={listViewerLink(listURL)} target="_blank" rel="noreferrer noopener">
            {listURL}
          </a>
        </div>
      </div>
      <DangerBox>
        <strong>Import at your own risk</strong>
        <p>
          By adding this list you are implicitly trusting that the data is correct. Anyone can create a list, including creating fake versions of existing lists
          and lists that claim to represent projects that do not have one.
        </p>
        <p style={{ fontWeight: 700 }}>If you purchase a token from this list, you may not be able to sell it back.</p>
      </DangerBox>
      <label style={{ display: 'flex', gap: 8 }}>
        <input type="checkbox" id="import-list-understand" checked={understood} onChange={() => setUnderstood((v) => !v)} />I understand
      </label>
      <ActionButton type="button" id="import-list-button" disabled={!understood} onClick={handleAddList}>
        Import
      </ActionButton>
      {error && (
        <div id="import-list-error" style={{ color: 'red', wordBreak: 'break-word' }}>
          {error}
        </div>
      )}
    </Column>
  )
}

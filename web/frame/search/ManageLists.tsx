import { useEffect, useMemo, useRef, useState } from 'react'
import { useDispatch } from 'react-redux'
import { react_useFetchListCallback, useActiveListUrls, useAllLists, useListState } from '../lists/hooks'
import { UNSUPPORTED_LIST_URLS } from '../lists/listUrls'
import { acceptListUpdate, disableList, enableList, removeList } from '../lists/listsSlice'
import type { TokenList } from '../lists/types'
import { uriToHttp } from '../lists/uriToHttp'
import { useActiveChainId } from '../chains/active/useActiveChainId'
import { ListLogo } from '../tokens/CurrencyLogo'
import { listRowId } from './filtering'
import { listViewerLink } from './ImportList'
import { ActionButton, Column, SearchInput, TextButton, Warning } from './styles'

function ListRow({ url, list, active, onlyOne, chainId }: { url: string; list: TokenList; active: boolean; onlyOne: boolean; chainId: number }) {
  const dispatch = useDispatch()
  const [open, setOpen] = useState(false)
  const pending = useListState().byUrl[url]?.pendingUpdate
  const hasChainTokens = list.tokens.some((t) => t.chainId === chainId)
  return (
    <div
      id={listRowId(url)}
      className="list-row"
      style={{ padding: 12, borderRadius: 16, background: active ? 'rgba(31,199,212,0.15)' : 'transparent', opacity: hasChainTokens ? 1 : 0.4 }}
    >
      <div style={{ display: 'flex', alignItems: 'center', gap: 12 }}>
        {list.logoURI ? <ListLogo logoURI={list.logoURI} size="40px" /> : <div style={{ width: 40 }} />}
        <div style={{ flex: 1 }}>
          <div>{list.name}</div>
          <div style={{ fontSize: 12 }}>
            {`${list.tokens.length} Tokens`}{' '}
            <button type="button" aria-label="List settings" onClick={() => setOpen((v) => !v)}>
              ⚙
            </button>
          </div>
        </div>
        <input
          type="checkbox"
          role="switch"
          aria-label={`${list.name} active`}
          checked={active}
          onChange={() => dispatch(active ? disableList(url) : enableList(url))}
        />
      </div>
      {open && (
        <div style={{ display: 'flex', gap: 8, marginTop: 8, alignItems: 'center' }}>
          <span>{`v${list.version.major}.${list.version.minor}.${list.version.patch}`}</span>
          <a href={listViewerLink(url)} target="_blank" rel="noreferrer noopener">
            See
          </a>
          <TextButton
            type="button"
            disabled={onlyOne}
            onClick={() => {
              if (window.confirm('Please confirm you would like to remove this list')) dispatch(removeList(url))
            }}
          >
            Remove
          </TextButton>
          {pending && (
            <TextButton type="button" onClick={() => dispatch(acceptListUpdate(url))}>
              Update list
            </TextButton>
          )}
        </div>
      )}
    </div>
  )
}

export function ManageLists({
  setImportList,
  setListUrl,
  showImportView,
}: {
  setImportList: (l: TokenList) => void
  setListUrl: (u: string) => void
  showImportView: () => void
}) {
  const { chainId } = useActiveChainId()
  const [url, setUrl] = useState('')
  const lists = useAllLists()
  const allState = useListState()
  const activeUrls = useActiveListUrls()
  const fetchList = react_useFetchListCallback()
  const [preview, setPreview] = useState<TokenList>()
  const [previewError, setPreviewError] = useState<string>()
  const activeWhenOpened = useRef(activeUrls)

  const valid = uriToHttp(url).length > 0
  useEffect(() => {
    setPreview(undefined)
    setPreviewError(undefined)
    if (!valid) return undefined
    let stale = false
    fetchList(url, false)
      .then((l) => !stale && setPreview(l))
      .catch(() => !stale && setPreviewError('Error importing list'))
    return () => {
      stale = true
    }
  }, [url, valid, fetchList])

  const rows = useMemo(() => {
    const withDocs = Object.keys(lists).filter((u) => lists[u].current && !UNSUPPORTED_LIST_URLS.includes(u))
    const byName = (a: string, b: string) => lists[a].current!.name.toLowerCase().localeCompare(lists[b].current!.name.toLowerCase())
    const wasActive = withDocs.filter((u) => activeWhenOpened.current.includes(u)).sort(byName)
    const others = withDocs.filter((u) => !activeWhenOpened.current.includes(u)).sort(byName)
    return [...wasActive, ...others]
  }, [lists])

  return (
    <Column>
      <SearchInput id="list-add-input" placeholder="https:// or ipfs://" value={url} onChange={(e) => setUrl(e.target.value)} />
      {url !== '' && !valid && <Warning id="list-add-error">Enter valid list location</Warning>}
      {previewError && <Warning id="list-add-error">{previewError}</Warning>}
      {preview && (
        <div id="list-preview" style={{ display: 'flex', alignItems: 'center', gap: 12 }}>
          {preview.logoURI && <ListLogo logoURI={preview.logoURI} size="40px" />}
          <div style={{ flex: 1 }}>
            <div>{preview.name}</div>
            <div>{`${preview.tokens.length} Tokens`}</div>
          </div>
          {allState.byUrl[url] ? (
            <span>✓ Loaded</span>
          ) : (
            <ActionButton
              type="button"
              id="list-preview-import"
              onClick={() => {
                setImportList(preview)
                setListUrl(url)
                showImportView()
              }}
            >
              Import
            </ActionButton>
          )}
        </div>
      )}
      {rows.map((u) => (
        <ListRow key={u} url={u} list={lists[u].current!} active={activeUrls.includes(u)} onlyOne={Object.keys(allState.byUrl).length <= 1} chainId={chainId} />
      ))}
    </Column>
  )
}

import { useState } from 'react'
import { useDispatch } from 'react-redux'
import type { Token } from '../../exchange'
import { getBlockExploreLink } from '../chains/explorer'
import { useActiveChainId } from '../chains/active/useActiveChainId'
import { removeSerializedToken } from '../state/user'
import { CurrencyLogo } from '../tokens/CurrencyLogo'
import { Tokens_useToken, useUserAddedTokens } from '../tokens/hooks'
import { checksummed } from './filtering'
import { ImportRow } from './ImportRow'
import { Column, SearchInput, TextButton, Warning } from './styles'

export function ManageTokens({ setImportToken, showImportView }: { setImportToken: (t: Token) => void; showImportView: () => void }) {
  const { chainId } = useActiveChainId()
  const dispatch = useDispatch()
  const [query, setQuery] = useState('')
  const userTokens = useUserAddedTokens()
  const address = checksummed(query)
  const found = Tokens_useToken(address)
  const remove = (t: Token) => dispatch(removeSerializedToken({ chainId, address: t.address }))

  return (
    <Column>
      <SearchInput
        id="token-search-input"
        placeholder="0x0000"
        autoComplete="off"
        value={query}
        onChange={(e) => setQuery(checksummed(e.target.value) ?? e.target.value)}
      />
      {query !== '' && !address && <Warning>Enter valid token address</Warning>}
      {found && <ImportRow token={found} showImportView={showImportView} setImportToken={setImportToken} />}
      {userTokens.map((t) => (
        <div key={t.address} className="user-token" style={{ display: 'flex', alignItems: 'center', gap: 8 }}>
          <CurrencyLogo currency={t as never} size="20px" />
          <a href={getBlockExploreLink(t.address, 'address', chainId)} target="_blank" rel="noreferrer noopener" style={{ flex: 1 }}>
            {t.symbol}
          </a>
          <a href={getBlockExploreLink(t.address, 'token', chainId)} target="_blank" rel="noreferrer noopener" aria-label="token page">
            ↗
          </a>
          <button type="button" aria-label={`Remove ${t.symbol}`} onClick={() => remove(t)}>
            🗑
          </button>
        </div>
      ))}
      <div style={{ display: 'flex', justifyContent: 'space-between' }}>
        <span id="imported-token-count">{`${userTokens.length} ${userTokens.length === 1 ? 'Imported Token' : 'Imported Tokens'}`}</span>
        {userTokens.length > 0 && (
          <TextButton type="button" onClick={() => userTokens.forEach(remove)}>
            Clear all
          </TextButton>
        )}
      </div>
    </Column>
  )
}

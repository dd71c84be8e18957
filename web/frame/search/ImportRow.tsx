import type { Token } from '../../exchange'
import { ListLogo, CurrencyLogo } from '../tokens/CurrencyLogo'
import { useIsTokenActive, useIsUserAddedToken } from '../tokens/hooks'
import type { TokenList } from '../lists/types'
import { ActionButton, RowButton } from './styles'

export function ImportRow({
  token,
  list,
  dim,
  showImportView,
  setImportToken,
  onSelect,
}: {
  token: Token
  list?: TokenList
  dim?: boolean
  showImportView: () => void
  setImportToken: (t: Token) => void
  onSelect?: (t: Token) => void
}) {
  const isAdded = useIsUserAddedToken(token)
  const isActive = useIsTokenActive(token)
  return (
    <RowButton className={`token-item-${token.address}`} $dim={dim} onClick={() => isActive && onSelect?.(token)}>
      <CurrencyLogo currency={token as never} size="24px" />
      <div style={{ flex: 1, opacity: 0.7 }}>
        <div>{token.symbol}</div>
        <div style={{ fontSize: 12 }}>{token.name}</div>
        {list?.logoURI && (
          <div style={{ fontSize: 12, display: 'flex', gap: 4, alignItems: 'center' }}>
            {`via ${list.name}`} <ListLogo logoURI={list.logoURI} size="12px" />
          </div>
        )}
      </div>
      {isActive || isAdded ? (
        <span>✓ Active</span>
      ) : (
        <ActionButton
          type="button"
          onClick={(e) => {
            e.stopPropagation()
            setImportToken(token)
            showImportView()
          }}
        >
          Import
        </ActionButton>
      )}
    </RowButton>
  )
}

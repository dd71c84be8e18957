import { forwardRef, type CSSProperties } from 'react'
import { FixedSizeList } from 'react-window'
import type { Currency, CurrencyAmount, Token } from '../../exchange'
import { useCombinedActiveList } from '../lists/hooks'
import type { TokenList } from '../lists/types'
import { CurrencyLogo } from '../tokens/CurrencyLogo'
import { useIsUserAddedToken } from '../tokens/hooks'
import { isTokenOnList } from '../tokens/deserializeToken'
import { ImportRow } from './ImportRow'
import { RowButton } from './styles'

export const ROW_HEIGHT = 56

export type ListRow = { kind: 'currency'; currency: Currency } | { kind: 'separator' } | { kind: 'inactive'; token: Token; list?: TokenList }

export function currencyKey(c: Currency): string {
  return c.isToken ? (c as Token).address : (c.symbol ?? 'native')
}

function CurrencyRow({
  currency,
  style,
  onSelect,
  isSelected,
  otherSelected,
  balance,
  balanceLoading,
  connected,
}: {
  currency: Currency
  style: CSSProperties
  onSelect: () => void
  isSelected: boolean
  otherSelected: boolean
  balance?: CurrencyAmount<Currency>
  balanceLoading: boolean
  connected: boolean
}) {
  const activeList = useCombinedActiveList()
  const userAdded = useIsUserAddedToken(currency as never)
  const onList = isTokenOnList(activeList, currency as never)
  return (
    <RowButton
      style={style}
      className={`token-item-${currencyKey(currency)}`}
      $disabled={isSelected}
      $dim={otherSelected}
      onClick={() => !isSelected && onSelect()}
      role="option"
      aria-selected={isSelected}
    >
      <CurrencyLogo currency={currency as never} size="36px" />
      <div style={{ flex: 1, minWidth: 0 }}>
        <div style={{ fontWeight: 600 }}>{currency.symbol}</div>
        <div style={{ fontSize: 12, opacity: 0.7, overflow: 'hidden', textOverflow: 'ellipsis', whiteSpace: 'nowrap' }}>
          {!onList && userAdded ? `Added by user • ${currency.name}` : currency.name}
        </div>
      </div>
      {connected &&
        (balance ? (
          <span className="token-balance" title={balance.toExact()}>
            {balance.toSignificant(4)}
          </span>
        ) : balanceLoading ? (
          <span className="balance-spinner" aria-label="loading balance">
            ⟳
          </span>
        ) : null)}
    </RowButton>
  )
}

const Inner = forwardRef<HTMLDivElement, { style: CSSProperties }>(function Inner(props, ref) {
  return <div ref={ref} role="listbox" {...props} />
})

export function CurrencyList({
  rows,
  height,
  listRef,
  onCurrencySelect,
  selectedCurrency,
  otherCurrency,
  balances,
  balancesLoading,
  connected,
  showImportView,
  setImportToken,
}: {
  rows: ListRow[]
  height: number
  listRef?: React.Ref<FixedSizeList>
  onCurrencySelect: (c: Currency) => void
  selectedCurrency?: Currency | null
  otherCurrency?: Currency | null
  balances: Record<string, CurrencyAmount<Currency> | undefined>
  balancesLoading: boolean
  connected: boolean
  showImportView: () => void
  setImportToken: (t: Token) => void
}) {
  return (
    <FixedSizeList
      ref={listRef}
      height={height}
      width="100%"
      itemCount={rows.length}
      itemSize={ROW_HEIGHT}
      innerElementType={Inner}
      itemKey={(i) => {
        const r = rows[i]
        return r.kind === 'currency' ? currencyKey(r.currency) : r.kind === 'inactive' ? `inactive-${r.token.address}` : 'separator'
      }}
    >
      {({ index, style }) => {
        const row = rows[index]
        if (row.kind === 'separator') {
          return (
            <div style={{ ...style, padding: '4px 16px', fontSize: 12 }}>
              <strong>Expanded results from inactive Token Lists</strong>
              <div title="Tokens from inactive lists. Import specific tokens below or click 'Manage' to activate more lists.">
                Tokens from inactive lists. Import specific tokens below or click &apos;Manage&apos; to activate more lists.
              </div>
            </div>
          )
        }
        if (row.kind === 'inactive') {
          return (
            <div style={style}>
              <ImportRow token={row.token} list={row.list} dim showImportView={showImportView} setImportToken={setImportToken} />
            </div>
          )
        }
        const c = row.currency
        return (
          <CurrencyRow
            currency={c}
            style={style}
            onSelect={() => onCurrencySelect(c)}
            isSelected={Boolean(selectedCurrency?.equals(c))}
            otherSelected={Boolean(otherCurrency?.equals(c))}
            balance={balances[currencyKey(c)]}
            balanceLoading={balancesLoading}
            connected={connected}
          />
        )
      }}
    </FixedSizeList>
  )
}

import { useEffect, useMemo, useRef, useState, type KeyboardEvent } from 'react'
import type { FixedSizeList } from 'react-window'
import { useAccount } from 'wagmi'
import { Native, type Currency, type Token } from '../../exchange'
import { useDebounce } from '../hooks/useDebounce'
import { useAllTokenBalances, useCurrencyBalance } from '../balances/hooks'
import { useCombinedInactiveList } from '../lists/hooks'
import { useMatchBreakpoints } from '../ui/breakpoints/MatchBreakpointsProvider'
import { useActiveChainId } from '../chains/active/useActiveChainId'
import { Tokens_useToken, useAllTokens, useIsUserAddedToken } from '../tokens/hooks'
import { CommonBases } from './CommonBases'
import { CurrencyList, currencyKey, type ListRow } from './CurrencyList'
import { checksummed, enterSelection, inactiveResults, searchTokens } from './filtering'
import { ImportRow } from './ImportRow'
import { Column, SearchInput } from './styles'

export interface CurrencySearchProps {
  onCurrencySelect: (c: Currency) => void
  selectedCurrency?: Currency | null
  otherSelectedCurrency?: Currency | null
  showCommonBases?: boolean
  showSearchInput?: boolean
  tokensToShow?: Record<string, Token>
  showImportView: () => void
  setImportToken: (t: Token) => void
}

export function CurrencySearch({
  onCurrencySelect,
  selectedCurrency,
  otherSelectedCurrency,
  showCommonBases = true,
  showSearchInput = true,
  tokensToShow,
  showImportView,
  setImportToken,
}: CurrencySearchProps) {
  const { chainId } = useActiveChainId()
  const { address: account } = useAccount()
  const { isMobile } = useMatchBreakpoints()
  const [searchQuery, setSearchQuery] = useState('')
  const debouncedQuery = useDebounce(searchQuery, 200)
  const listRef = useRef<FixedSizeList>(null)
  const inputRef = useRef<HTMLInputElement>(null)

  const registry = useAllTokens()
  const allTokens = tokensToShow ?? registry
  const native = useMemo(() => Native.onChain(chainId), [chainId])
  const [tokenBalances, balancesLoading] = useAllTokenBalances()
  const nativeBalance = useCurrencyBalance(account, native)

  const searchToken = Tokens_useToken(debouncedQuery)
  const searchTokenIsAdded = useIsUserAddedToken(searchToken ?? undefined)
  const inactiveMap = useCombinedInactiveList()

  useEffect(() => {
    if (!isMobile) inputRef.current?.focus()
  }, [isMobile])

  const rawBalances = useMemo(() => {
    const out: Record<string, bigint | undefined> = {}
    for (const [address, amount] of Object.entries(tokenBalances)) out[address] = amount?.quotient
    return out
  }, [tokenBalances])

  const results = useMemo(() => searchTokens(Object.values(allTokens), debouncedQuery, rawBalances), [allTokens, debouncedQuery, rawBalances])
  const showNative = !tokensToShow && (native.symbol ?? '').toLowerCase().includes(debouncedQuery.toLowerCase().trim())

  const inactive = useMemo(() => {
    const entries = Object.values(inactiveMap[chainId] ?? {})
    const found = inactiveResults(
      entries.map((e) => e.token),
      debouncedQuery,
      chainId,
      registry,
    )
    return found.map((token) => ({ token, list: inactiveMap[chainId]?.[token.address]?.list }))
  }, [inactiveMap, chainId, debouncedQuery, registry])

  const rows = useMemo<ListRow[]>(() => {
    const list: ListRow[] = []
    if (showNative) list.push({ kind: 'currency', currency: native })
    for (const t of results) list.push({ kind: 'currency', currency: t })
    if (inactive.length) {
      list.push({ kind: 'separator' })
      for (const i of inactive) list.push({ kind: 'inactive', token: i.token, list: i.list })
    }
    return list
  }, [showNative, native, results, inactive])

  const balances = useMemo(() => {
    const out: Record<string, never> = {}
    for (const [address, amount] of Object.entries(tokenBalances)) out[address] = amount as never
    if (nativeBalance) out[currencyKey(native)] = nativeBalance as never
    return out
  }, [tokenBalances, nativeBalance, native])

  const onInput = (value: string) => {
    setSearchQuery(checksummed(value) ?? value)
    listRef.current?.scrollTo(0)
  }
  const onEnter = (e: KeyboardEvent<HTMLInputElement>) => {
    if (e.key !== 'Enter') return
    const pick = enterSelection(debouncedQuery, native.symbol ?? '', results)
    if (pick === 'native') onCurrencySelect(native)
    else if (pick) onCurrencySelect(pick as Token)
  }

  const height = isMobile ? (showCommonBases ? 300 : 350) : 390
  const addressQuery = Boolean(checksummed(debouncedQuery))
  let body
  if (addressQuery && searchToken && !searchTokenIsAdded && inactive.length === 0) {
    body = <ImportRow token={searchToken} showImportView={showImportView} setImportToken={setImportToken} onSelect={(t) => onCurrencySelect(t)} />
  } else if (rows.length === 0) {
    body = <p style={{ textAlign: 'center', padding: 20 }}>No results found.</p>
  } else {
    body = (
      <CurrencyList
        rows={rows}
        height={height}
        listRef={listRef}
        onCurrencySelect={onCurrencySelect}
        selectedCurrency={selectedCurrency}
        otherCurrency={otherSelectedCurrency}
        balances={balances}
        balancesLoading={balancesLoading}
        connected={Boolean(account)}
        showImportView={showImportView}
        setImportToken={setImportToken}
      />
    )
  }

  return (
    <Column>
      {showSearchInput && (
        <SearchInput
          id="token-search-input"
          ref={inputRef}
          placeholder="Search name or paste address"
          autoComplete="off"
          value={searchQuery}
          onChange={(e) => onInput(e.target.value)}
          onKeyDown={onEnter}
        />
      )}
      {showCommonBases && <CommonBases chainId={chainId} onSelect={onCurrencySelect} selectedCurrency={selectedCurrency} />}
      {body}
    </Column>
  )
}

import { useRouter } from 'next/router'
import { useEffect, useMemo, useRef, useState } from 'react'
import styled, { useTheme } from 'styled-components'
import { useDebounce } from '../../frame/hooks/useDebounce'
import { useMatchBreakpoints } from '../../frame/ui/breakpoints/MatchBreakpointsProvider'
import { feeTierPercent, formatAmount } from '../data'
import { useSearchData } from '../hooks/useInfoQueries'
import { pairDetailPath, tokenDetailPath } from '../links'
import { InfoPairLogo, InfoTokenLogo } from '../ui/InfoLogo'
import { FeeTierTag, Skeleton } from '../ui/primitives'
import { useChainSegment } from '../ui/useChainSegment'
import { byVolume, INITIAL_ROWS, MORE_ROWS, sectionMessage } from './searchRows'

const Wrapper = styled.div`
  position: relative;
  z-index: 20;
`

const Input = styled.input`
  width: 100%;
  padding: 10px 14px;
  border-radius: 16px;
  border: 1px solid rgba(127, 127, 127, 0.3);
  background: var(--colors-backgroundAlt);
  color: var(--colors-text);
`

const Menu = styled.div`
  position: absolute;
  top: 48px;
  right: 0;
  width: min(92vw, 720px);
  max-height: 70vh;
  overflow-y: auto;
  background: var(--colors-backgroundAlt);
  color: var(--colors-text);
  border-radius: 16px;
  box-shadow: var(--shadows-level1);
  padding: 16px;
`

const ResultRow = styled.button<{ $columns: string }>`
  display: grid;
  grid-template-columns: ${({ $columns }) => $columns};
  width: 100%;
  gap: 8px;
  padding: 8px 0;
  border: 0;
  background: none;
  color: inherit;
  text-align: left;
  cursor: pointer;
  &:hover {
    background: rgba(127, 127, 127, 0.08);
  }
`

const Header = styled.div<{ $columns: string }>`
  display: grid;
  grid-template-columns: ${({ $columns }) => $columns};
  gap: 8px;
  font-size: 12px;
  font-weight: 600;
  color: var(--colors-textSubtle);
  margin-top: 12px;
`

const MoreButton = styled.button`
  background: none;
  border: 0;
  color: #1fc7d4;
  cursor: pointer;
  font-weight: 600;
  padding: 4px 0;
`

const dollars = (v: number) => `$${formatAmount(v)}`

/** The section's search across tokens and pairs. */
export function Search() {
  const router = useRouter()
  const chain = useChainSegment()
  const theme = useTheme()
  const { isXs, isSm } = useMatchBreakpoints()
  const [value, setValue] = useState('')
  const [open, setOpen] = useState(false)
  const query = useDebounce(value, 600)
  const [tokensShown, setTokensShown] = useState(INITIAL_ROWS)
  const [poolsShown, setPoolsShown] = useState(INITIAL_ROWS)
  const wrapper = useRef<HTMLDivElement>(null)
  const { tokens, pools, loading, error } = useSearchData(query)
  const sortedTokens = useMemo(() => byVolume(tokens), [tokens])
  const sortedPools = useMemo(() => byVolume(pools), [pools])

  useEffect(() => {
    setTokensShown(INITIAL_ROWS)
    setPoolsShown(INITIAL_ROWS)
  }, [query, open])

  useEffect(() => {
    if (!open) return undefined
    const previous = document.body.style.overflow
    document.body.style.overflow = 'hidden'
    const outside = (event: MouseEvent) => {
      if (wrapper.current && !wrapper.current.contains(event.target as Node)) setOpen(false)
    }
    document.addEventListener('mousedown', outside)
    return () => {
      document.body.style.overflow = previous
      document.removeEventListener('mousedown', outside)
    }
  }, [open])

  const choose = (href: string) => {
    setOpen(false)
    router.push(href)
  }
  const narrow = isXs || isSm
  const tokenColumns = narrow ? '1fr' : '3fr 1fr 1fr 1fr'
  const poolColumns = '3fr 1fr 1fr 1fr'
  const tokenMessage = sectionMessage(query, loading, error, sortedTokens.length)
  const poolMessage = sectionMessage(query, loading, error, sortedPools.length)
  const skeleton = loading && query.length >= 2 && !error

  return (
    <>
      {open && <div aria-hidden style={{ position: 'fixed', inset: 0, zIndex: 19, background: theme.isDark ? 'rgba(0, 0, 0, 0.7)' : 'rgba(0, 0, 0, 0.5)' }} />}
      <Wrapper ref={wrapper}>
        <Input
          type="text"
          value={value}
          placeholder="Search liquidity pairs or tokens"
          onChange={(e) => setValue(e.target.value)}
          onFocus={() => setOpen(true)}
          aria-label="Search liquidity pairs or tokens"
        />
        {open && (
          <Menu data-testid="info-search-menu">
            <div style={{ fontWeight: 600, borderBottom: '2px solid #1fc7d4', display: 'inline-block' }}>Search</div>
            <Header $columns={tokenColumns}>
              <span>Tokens</span>
              {!narrow && (
                <>
                  <span>Price</span>
                  <span>Volume 24H</span>
                  <span>Liquidity</span>
                </>
              )}
            </Header>
            {skeleton && <Skeleton />}
            {!skeleton && tokenMessage && <div>{tokenMessage}</div>}
            {!skeleton &&
              !tokenMessage &&
              sortedTokens.slice(0, tokensShown).map((t) => (
                <ResultRow
                  key={t.address}
                  type="button"
                  $columns={tokenColumns}
                  onClick={() => choose(tokenDetailPath(chain, t.address))}
                  data-testid="search-token"
                >
                  <span style={{ display: 'flex', alignItems: 'center', gap: 8 }}>
                    <InfoTokenLogo address={t.address} />
                    {`${t.name} (${t.symbol})`}
                  </span>
                  {!narrow && (
                    <>
                      <span>{dollars(t.priceUSD)}</span>
                      <span>{dollars(t.volumeUSD)}</span>
                      <span>{dollars(t.tvlUSD)}</span>
                    </>
                  )}
                </ResultRow>
              ))}
            {!skeleton && !tokenMessage && tokensShown < sortedTokens.length && (
              <MoreButton type="button" onClick={() => setTokensShown((n) => n + MORE_ROWS)}>
                See more...
              </MoreButton>
            )}
            <Header $columns={poolColumns}>
              <span>Pairs</span>
              <span>Volume 24H</span>
              <span>Volume 7D</span>
              <span>Liquidity</span>
            </Header>
            {skeleton && <Skeleton />}
            {!skeleton && poolMessage && <div>{poolMessage}</div>}
            {!skeleton &&
              !poolMessage &&
              sortedPools.slice(0, poolsShown).map((p) => (
                <ResultRow
                  key={p.address}
                  type="button"
                  $columns={poolColumns}
                  onClick={() => choose(pairDetailPath(chain, p.address))}
                  data-testid="search-pool"
                >
                  <span style={{ display: 'flex', alignItems: 'center', gap: 6 }}>
                    <InfoPairLogo address0={p.token0.address} address1={p.token1.address} />
                    {`${p.token0.symbol} / ${p.token1.symbol}`}
                    <FeeTierTag>{feeTierPercent(p.feeTier)}</FeeTierTag>
                  </span>
                  <span>{dollars(p.volumeUSD)}</span>
                  <span>{dollars(p.volumeUSDWeek)}</span>
                  <span>{dollars(p.tvlUSD)}</span>
                </ResultRow>
              ))}
            {!skeleton && !poolMessage && poolsShown < sortedPools.length && (
              <MoreButton type="button" onClick={() => setPoolsShown((n) => n + MORE_ROWS)}>
                See more...
              </MoreButton>
            )}
          </Menu>
        )}
      </Wrapper>
    </>
  )
}

import { useCallback } from 'react'
import { useMatchBreakpoints } from '../../frame/ui/breakpoints/MatchBreakpointsProvider'
import { formatDollarAmount, type TokenData } from '../data'
import { tokenDetailPath } from '../links'
import { CutText } from '../ui/CutText'
import { InfoTokenLogo } from '../ui/InfoLogo'
import { Percent } from '../ui/Percent'
import { Loader } from '../ui/primitives'
import { useChainSegment } from '../ui/useChainSegment'
import { Grid, HeaderGrid, Pager, RowLink, SortButton, TableCard, Unavailable } from './TableParts'
import { useTable } from './useTable'

type Field = 'name' | 'priceUSD' | 'priceUSDChange' | 'volumeUSD' | 'tvlUSD'
const COLUMNS: [Field, string][] = [
  ['name', 'Name'],
  ['priceUSD', 'Price'],
  ['priceUSDChange', 'Price Change'],
  ['volumeUSD', 'Volume 24H'],
  ['tvlUSD', 'TVL'],
]
const GRID = '32px 3fr repeat(4, 2fr)'

export function TokenTable({ tokens }: { tokens: TokenData[] | null | undefined }) {
  const chain = useChainSegment()
  const { isXs, isSm } = useMatchBreakpoints()
  const value = useCallback((t: TokenData, f: Field) => (f === 'name' ? t.name.toLowerCase() : t[f]), [])
  const table = useTable<TokenData, Field>(tokens ?? [], { field: 'volumeUSD', direction: 'desc' }, value)
  if (tokens === null)
    return (
      <TableCard>
        <Unavailable />
      </TableCard>
    )
  if (!tokens)
    return (
      <TableCard>
        <Loader label="Loading tokens" />
      </TableCard>
    )
  return (
    <TableCard data-testid="token-table">
      <HeaderGrid $columns={GRID}>
        <span>#</span>
        {COLUMNS.map(([field, label]) => (
          <SortButton key={field} label={label} active={table.sort.field === field} direction={table.sort.direction} onClick={() => table.sortBy(field)} />
        ))}
      </HeaderGrid>
      {table.shown.map((t, i) => (
        <RowLink key={t.address} href={tokenDetailPath(chain, t.address)} data-testid="token-row">
          <Grid $columns={GRID}>
            <span>{(Math.max(table.page, 1) - 1) * 10 + i + 1}</span>
            <span style={{ display: 'flex', alignItems: 'center', gap: 8 }}>
              <InfoTokenLogo address={t.address} />
              {isXs || isSm ? t.symbol : <CutText text={`${t.name} (${t.symbol})`} />}
            </span>
            <span>{formatDollarAmount(t.priceUSD)}</span>
            <Percent value={t.priceUSDChange} />
            <span>{formatDollarAmount(t.volumeUSD)}</span>
            <span>{formatDollarAmount(t.tvlUSD)}</span>
          </Grid>
        </RowLink>
      ))}
      <Pager page={table.page} pages={table.pages} onChange={table.setPage} />
    </TableCard>
  )
}

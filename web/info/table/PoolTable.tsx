import { useCallback } from 'react'
import { feeTierPercent, formatDollarAmount, type PoolData } from '../data'
import { pairDetailPath } from '../links'
import { InfoPairLogo } from '../ui/InfoLogo'
import { FeeTierTag, Loader } from '../ui/primitives'
import { useChainSegment } from '../ui/useChainSegment'
import { Grid, HeaderGrid, Pager, RowLink, SortButton, TableCard, Unavailable } from './TableParts'
import { useTable } from './useTable'

type Field = 'feeTier' | 'tvlUSD' | 'volumeUSD' | 'volumeUSDWeek'
const COLUMNS: [Field, string][] = [
  ['feeTier', 'Pair'],
  ['tvlUSD', 'TVL'],
  ['volumeUSD', 'Volume 24H'],
  ['volumeUSDWeek', 'Volume 7D'],
]
const GRID = '32px 3fr repeat(3, 2fr)'

export function PoolTable({ pools }: { pools: PoolData[] | null | undefined }) {
  const chain = useChainSegment()
  const value = useCallback((p: PoolData, f: Field) => p[f], [])
  const table = useTable<PoolData, Field>(pools ?? [], { field: 'tvlUSD', direction: 'desc' }, value)
  if (pools === null)
    return (
      <TableCard>
        <Unavailable />
      </TableCard>
    )
  if (!pools)
    return (
      <TableCard>
        <Loader label="Loading pairs" />
      </TableCard>
    )
  return (
    <TableCard data-testid="pool-table">
      <HeaderGrid $columns={GRID}>
        <span>#</span>
        {COLUMNS.map(([field, label]) => (
          <SortButton key={field} label={label} active={table.sort.field === field} direction={table.sort.direction} onClick={() => table.sortBy(field)} />
        ))}
      </HeaderGrid>
      {table.shown.map((p, i) => (
        <RowLink key={p.address} href={pairDetailPath(chain, p.address)} data-testid="pool-row">
          <Grid $columns={GRID}>
            <span>{(Math.max(table.page, 1) - 1) * 10 + i + 1}</span>
            <span style={{ display: 'flex', alignItems: 'center', gap: 6 }}>
              <InfoPairLogo address0={p.token0.address} address1={p.token1.address} />
              {`${p.token0.symbol}/${p.token1.symbol}`}
              <FeeTierTag>{feeTierPercent(p.feeTier)}</FeeTierTag>
            </span>
            <span>{formatDollarAmount(p.tvlUSD)}</span>
            <span>{formatDollarAmount(p.volumeUSD)}</span>
            <span>{formatDollarAmount(p.volumeUSDWeek)}</span>
          </Grid>
        </RowLink>
      ))}
      <Pager page={table.page} pages={table.pages} onChange={table.setPage} />
    </TableCard>
  )
}

import { useCallback, useMemo, useState } from 'react'
import styled from 'styled-components'
import { getBlockExploreLink } from '../../frame/chains/explorer'
import { formatAmount, formatDollarAmount, formatTime, transactionTitle, TransactionType, type Transaction } from '../data'
import { CutText } from '../ui/CutText'
import { Skeleton } from '../ui/primitives'
import { Grid, HeaderGrid, Pager, SortButton, TableCard } from './TableParts'
import { filterTransactions, TRANSACTION_FILTERS, transactionSortValue, type TransactionSortField } from './transactionFilter'
import { useTable } from './useTable'

const COLUMNS: [TransactionSortField, string][] = [
  ['amountUSD', 'Total Value'],
  ['amountToken0', 'Token0 Amount'],
  ['amountToken1', 'Token1 Amount'],
  ['sender', 'Account'],
  ['timestamp', 'Time'],
]
const GRID = '3fr repeat(5, 2fr)'

const FilterButton = styled.button<{ $active: boolean }>`
  background: none;
  border: 0;
  cursor: pointer;
  font-weight: 600;
  color: ${({ $active }) => ($active ? 'var(--colors-text)' : 'var(--colors-textSubtle)')};
`

const ExternalLink = styled.a`
  color: #1fc7d4;
  text-decoration: none;
`

const shortAccount = (address: string) => `${address.slice(0, 6)}...${address.slice(-4)}`
const tokenAmount = (amount: number, symbol: string) => `${formatAmount(Math.abs(amount))}  ${symbol}`

export function TransactionTable({ transactions }: { transactions: Transaction[] | null | undefined }) {
  const [type, setType] = useState<TransactionType | undefined>(undefined)
  const filtered = useMemo(() => filterTransactions(transactions ?? [], type), [transactions, type])
  const value = useCallback(transactionSortValue, [])
  const table = useTable<Transaction, TransactionSortField>(filtered, { field: 'timestamp', direction: 'desc' }, value, false)
  const now = Math.floor(Date.now() / 1000)
  if (!transactions) {
    return (
      <TableCard>
        {[0, 1, 2].map((i) => (
          <Skeleton key={i} style={{ margin: '12px 20px' }} />
        ))}
      </TableCard>
    )
  }
  return (
    <TableCard data-testid="transaction-table">
      <div style={{ display: 'flex', gap: 12, padding: '4px 20px' }}>
        {TRANSACTION_FILTERS.map((f) => (
          <FilterButton
            key={f.label}
            type="button"
            $active={type === f.type}
            onClick={() => {
              setType(f.type)
              table.setPage(1)
            }}
          >
            {f.label}
          </FilterButton>
        ))}
      </div>
      <HeaderGrid $columns={GRID}>
        <span />
        {COLUMNS.map(([field, label]) => (
          <SortButton key={field} label={label} active={table.sort.field === field} direction={table.sort.direction} onClick={() => table.sortBy(field)} />
        ))}
      </HeaderGrid>
      {table.shown.length === 0 && <div style={{ padding: '12px 20px' }}>No Transactions</div>}
      {table.shown.map((tx, i) => (
        <Grid
          key={`${tx.hash}-${tx.type}-${i}`}
          $columns={GRID}
          data-testid="transaction-row"
          data-value={tx.amountUSD}
          data-amount0={tx.amountToken0}
          data-amount1={tx.amountToken1}
        >
          <ExternalLink href={getBlockExploreLink(tx.hash, 'transaction')} target="_blank" rel="noreferrer noopener">
            {transactionTitle(tx)}
          </ExternalLink>
          <span>{formatDollarAmount(tx.amountUSD)}</span>
          <CutText text={tokenAmount(tx.amountToken0, tx.token0Symbol)} limit={16} />
          <CutText text={tokenAmount(tx.amountToken1, tx.token1Symbol)} limit={16} />
          <ExternalLink href={getBlockExploreLink(tx.sender, 'address')} target="_blank" rel="noreferrer noopener">
            {shortAccount(tx.sender)}
          </ExternalLink>
          <span>{formatTime(tx.timestamp, now)}</span>
        </Grid>
      ))}
      <Pager page={table.page} pages={table.pages} onChange={table.setPage} />
    </TableCard>
  )
}

import Link from 'next/link'
import styled from 'styled-components'
import type { SortDirection } from './tableState'

export const TableCard = styled.div`
  background: var(--colors-backgroundAlt);
  color: var(--colors-text);
  border-radius: var(--radii-card);
  padding: 8px 0;
  overflow-x: auto;
`

export const Grid = styled.div<{ $columns: string }>`
  display: grid;
  grid-template-columns: ${({ $columns }) => $columns};
  gap: 8px;
  align-items: center;
  padding: 10px 20px;
  min-width: 560px;
  & > * {
    overflow: hidden;
    text-overflow: ellipsis;
    white-space: nowrap;
  }
`

export const HeaderGrid = styled(Grid)`
  color: var(--colors-textSubtle);
  font-size: 12px;
  font-weight: 600;
  text-transform: uppercase;
`

export const RowLink = styled(Link)`
  display: block;
  color: inherit;
  text-decoration: none;
  &:hover {
    background: rgba(127, 127, 127, 0.08);
  }
`

const SortBtn = styled.button`
  background: none;
  border: 0;
  color: inherit;
  font: inherit;
  text-transform: inherit;
  cursor: pointer;
  padding: 0;
`

/** A column's sort button; the active one shows its direction. */
export function SortButton({ label, active, direction, onClick }: { label: string; active: boolean; direction: SortDirection; onClick: () => void }) {
  return (
    <SortBtn type="button" onClick={onClick} aria-sort={active ? (direction === 'desc' ? 'descending' : 'ascending') : undefined}>
      {label}
      {active ? (direction === 'desc' ? ' ↓' : ' ↑') : ''}
    </SortBtn>
  )
}

const PagerRow = styled.div`
  display: flex;
  justify-content: center;
  align-items: center;
  gap: 16px;
  padding: 12px;
`

const Arrow = styled.button<{ disabled?: boolean }>`
  background: none;
  border: 0;
  font-size: 18px;
  color: var(--colors-primary);
  opacity: ${({ disabled }) => (disabled ? 0.3 : 1)};
  cursor: ${({ disabled }) => (disabled ? 'default' : 'pointer')};
`

/** "Page n of m" between a previous and a next arrow, each inert at its end. */
export function Pager({ page, pages, onChange }: { page: number; pages: number; onChange: (page: number) => void }) {
  return (
    <PagerRow>
      <Arrow type="button" aria-label="Previous page" disabled={page <= 1} onClick={() => page > 1 && onChange(page - 1)}>
        ←
      </Arrow>
      <span>{`Page ${page} of ${pages}`}</span>
      <Arrow type="button" aria-label="Next page" disabled={page >= pages} onClick={() => page < pages && onChange(page + 1)}>
        →
      </Arrow>
    </PagerRow>
  )
}

/** What a table or chart shows when its source failed. */
export function Unavailable({ text = 'Data unavailable right now' }: { text?: string }) {
  return (
    <div data-testid="info-unavailable" style={{ padding: '24px 20px', textAlign: 'center', color: 'var(--colors-textSubtle)' }}>
      {text}
    </div>
  )
}

import Link from 'next/link'
import type { ReactNode } from 'react'
import styled from 'styled-components'
import { getBlockExploreLink } from '../../frame/chains/explorer'
import { INFO_EXPLORER_NAME } from '../data'
import { infoPath } from '../links'

export const TitleRow = styled.div`
  display: flex;
  flex-wrap: wrap;
  justify-content: space-between;
  align-items: center;
  gap: 12px;
  margin: 16px 0;
`

export const Title = styled.h1`
  font-size: 24px;
  font-weight: 600;
  margin: 0;
  ${({ theme }) => theme.mediaQueries.md} {
    font-size: 40px;
  }
`

export const FiguresAndChart = styled.div`
  display: grid;
  gap: 16px;
  grid-template-columns: 1fr;
  ${({ theme }) => theme.mediaQueries.lg} {
    grid-template-columns: 260px 1fr;
  }
`

/** "Info" › the list › the item, and the explorer link at the right. */
export function Breadcrumb({
  chain,
  list,
  listPath,
  current,
  explorerAddress,
}: {
  chain?: string
  list: string
  listPath: string
  current: ReactNode
  explorerAddress: string
}) {
  return (
    <div style={{ display: 'flex', justifyContent: 'space-between', flexWrap: 'wrap', gap: 8 }}>
      <nav aria-label="Breadcrumb" style={{ display: 'flex', gap: 6, alignItems: 'center' }}>
        <Link href={infoPath(chain)}>Info</Link>
        <span>›</span>
        <Link href={infoPath(chain, listPath)}>{list}</Link>
        <span>›</span>
        <span>{current}</span>
      </nav>
      <a href={getBlockExploreLink(explorerAddress, 'address')} target="_blank" rel="noreferrer noopener">
        {`View on ${INFO_EXPLORER_NAME}`}
      </a>
    </div>
  )
}

export function FigureBlock({ label, children, testId }: { label: string; children: ReactNode; testId?: string }) {
  return (
    <div style={{ marginBottom: 16 }}>
      <div style={{ color: 'var(--colors-textSubtle)', fontWeight: 600, fontSize: 12 }}>{label}</div>
      <div style={{ fontSize: 22, fontWeight: 600 }} data-testid={testId}>
        {children}
      </div>
    </div>
  )
}

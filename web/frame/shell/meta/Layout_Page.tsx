import type { ReactNode } from 'react'
import styled from 'styled-components'
import { PageMeta } from './PageMeta'

const Container = styled.div`
  max-width: 1200px;
  margin: 0 auto;
  padding: 16px;
  min-height: calc(100vh - 64px);
  ${({ theme }) => theme.mediaQueries.sm} {
    padding: 24px;
  }
  ${({ theme }) => theme.mediaQueries.lg} {
    padding: 32px 24px;
  }
`

/** The standard page frame. */
export function Layout_Page({ children, ...props }: { children?: ReactNode; className?: string }) {
  return (
    <>
      <PageMeta />
      <Container {...props}>{children}</Container>
    </>
  )
}

import Link from 'next/link'
import type { ReactNode } from 'react'
import styled from 'styled-components'

export const CenteredColumn = styled.div`
  display: flex;
  flex-direction: column;
  align-items: center;
  justify-content: center;
  height: calc(100vh - 64px);
`

const Code = styled.h1`
  font-size: 56px;
  font-weight: 700;
`

export const Line = styled.p`
  margin-bottom: 16px;
`

const SmallSecondaryButton = styled.span`
  display: inline-block;
  padding: 6px 16px;
  border-radius: 16px;
  border: 2px solid #1fc7d4;
  color: #1fc7d4;
  font-size: 14px;
  font-weight: 600;
`

export function NotFound({ statusCode = 404, children }: { statusCode?: number; children?: ReactNode }) {
  return (
    <>
      {children}
      <CenteredColumn>
        <Code>{statusCode}</Code>
        <Line>Oops, page not found.</Line>
        <Line>V1 Coming Soon.</Line>
        <Line>Maybe 2 Weeks</Line>
        <Link href="/">
          <SmallSecondaryButton>Back To Swap</SmallSecondaryButton>
        </Link>
      </CenteredColumn>
    </>
  )
}

/** The status the runtime's standard error page would report. */
export function errorStatusCode(res?: { statusCode?: number } | null, err?: { statusCode?: number } | null): number {
  return res?.statusCode ?? err?.statusCode ?? 404
}

import Link from 'next/link'
import { useEffect, useState, type ReactNode } from 'react'
import styled from 'styled-components'

export const Card = styled.div`
  max-width: 560px;
  margin: 24px auto;
  padding: 20px;
  border-radius: 24px;
  background: rgba(0, 0, 0, 0.25);
  display: flex;
  flex-direction: column;
  gap: 12px;
`

export const Row = styled.div`
  display: flex;
  justify-content: space-between;
  align-items: center;
  gap: 8px;
  flex-wrap: wrap;
`

export const Button = styled.button`
  padding: 10px 16px;
  border-radius: 16px;
  font-weight: 600;
  color: #fff;
  background: #1fc7d4;
  border: 0;
  cursor: pointer;
  &:disabled {
    background: rgba(255, 255, 255, 0.15);
    color: rgba(255, 255, 255, 0.5);
    cursor: not-allowed;
  }
`

export const LinkButton = styled(Link)`
  padding: 10px 16px;
  border-radius: 16px;
  font-weight: 600;
  color: #fff;
  background: #1fc7d4;
  text-decoration: none;
  text-align: center;
  &[aria-disabled='true'] {
    pointer-events: none;
    opacity: 0.5;
  }
`

export const Tag = styled.span`
  padding: 2px 8px;
  border-radius: 12px;
  font-size: 12px;
  border: 1px solid currentColor;
`

/** "Loading" followed by dots that cycle every 1.25 s. */
export function LoadingDots({ text = 'Loading' }: { text?: string }) {
  const [n, setN] = useState(0)
  useEffect(() => {
    const id = setInterval(() => setN((v) => (v + 1) % 3), 1250 / 3)
    return () => clearInterval(id)
  }, [])
  return (
    <span>
      {text}
      {'.'.repeat(n + 1)}
    </span>
  )
}

export function PageTitle({ title, back }: { title: ReactNode; back?: string }) {
  return (
    <Row style={{ justifyContent: 'flex-start' }}>
      {back && (
        <Link href={back} aria-label="Back">
          ←
        </Link>
      )}
      <h2 style={{ margin: 0 }}>{title}</h2>
    </Row>
  )
}

export function NotFoundCard({ title, text }: { title: string; text: string }) {
  return (
    <Card>
      <PageTitle title={title} back="/pool" />
      <p>{text}</p>
    </Card>
  )
}

import Link from 'next/link'
import type { ReactNode } from 'react'
import { Card, Subtitle, Title } from './styles'

/** What a step shows when no token address is stored yet. */
export function NoContractAddress({ hint, children }: { hint: string; children?: ReactNode }) {
  return (
    <Card id="no-contract-address">
      <Title>No Contract Address</Title>
      <Subtitle>{hint}</Subtitle>
      {children ?? <Link href="/launch/step1">Go to Step 1</Link>}
    </Card>
  )
}

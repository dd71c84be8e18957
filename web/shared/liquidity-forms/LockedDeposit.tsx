import type { ReactNode } from 'react'
import styled from 'styled-components'

const Locked = styled.div`
  padding: 12px 16px;
  border-radius: 16px;
  background: var(--colors-input, rgba(0, 0, 0, 0.2));
  font-size: 14px;
  text-align: center;
`

export const LOCKED_DEPOSIT_TEXT = 'The market price is outside your specified price range. Single-asset deposit only.'

/**
 * Stands in for a deposit side the range leaves unused. It keeps the panel's id so a
 * page (or a test) finds the side either way.
 */
export function LockedDeposit({ locked, id, children }: { locked: boolean; id?: string; children: ReactNode }) {
  if (!locked) return <>{children}</>
  return (
    <Locked id={id} className="locked-deposit">
      {LOCKED_DEPOSIT_TEXT}
    </Locked>
  )
}

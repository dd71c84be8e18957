import { AnimatePresence, motion } from 'framer-motion'
import type { ReactNode } from 'react'
import styled from 'styled-components'

const Backdrop = styled(motion.div)`
  position: fixed;
  inset: 0;
  background: rgba(0, 0, 0, 0.6);
  z-index: ${({ theme }) => theme.zIndices.modal - 1};
`

const ModalWrapper = styled.div`
  position: fixed;
  inset: 0;
  display: flex;
  align-items: flex-end;
  justify-content: center;
  z-index: ${({ theme }) => theme.zIndices.modal};
  pointer-events: none;
  & > * {
    pointer-events: auto;
  }
  ${({ theme }) => theme.mediaQueries.md} {
    align-items: center;
  }
`

const backdropMotion = {
  initial: { opacity: 0 },
  animate: { opacity: 1 },
  exit: { opacity: 0 },
  transition: { duration: 0.3 },
}

export interface ModalLayerProps {
  isOpen: boolean
  /** Tells one dialog from the next, so a replaced dialog animates in anew. */
  dialogKey: string
  onOverlayClick: () => void
  backdropTestId?: string
  children: ReactNode
}

/** The backdrop and the dialog above it, faded and slid in and out. */
export function ModalLayer({ isOpen, dialogKey, onOverlayClick, backdropTestId, children }: ModalLayerProps) {
  return (
    <AnimatePresence>
      {isOpen && (
        <>
          <Backdrop key="backdrop" {...backdropMotion} onClick={onOverlayClick} data-testid={backdropTestId} />
          <ModalWrapper key={dialogKey}>{children}</ModalWrapper>
        </>
      )}
    </AnimatePresence>
  )
}

import { motion, type PanInfo } from 'framer-motion'
import styled from 'styled-components'
import { useMatchBreakpoints } from '../breakpoints/MatchBreakpointsProvider'
import type { ModalProps } from './Modal'

const MAX_DRAG_PX = 600
const CLOSE_VELOCITY = 300

const Frame = styled(motion.div)`
  display: flex;
  flex-direction: column;
  width: 100%;
  min-width: 360px;
  background: var(--colors-backgroundAlt, #1b2b33);
  border-radius: 32px 32px 0 0;
  color: var(--colors-text);
  overflow: hidden;
  ${({ theme }) => theme.mediaQueries.md} {
    width: auto;
    border-radius: 32px;
  }
`

const Header = styled.div`
  display: flex;
  align-items: center;
  padding: 12px 24px;
  border-bottom: 1px solid rgba(255, 255, 255, 0.1);
`

const Title = styled.h2`
  flex: 1;
  font-size: 18px;
  font-weight: 600;
  text-align: left;
`

const Body = styled.div`
  padding: 24px;
  overflow-y: auto;
  max-height: calc(90vh - 73px);
  max-height: calc(var(--vh, 1vh) * 90 - 73px);
`

function isMobileDevice(): boolean {
  return typeof navigator !== 'undefined' && /Android|iPhone|iPad|iPod|Mobile/i.test(navigator.userAgent)
}

/** The standard dialog frame: sheet at the bottom below md, centred from md. */
export function ModalFrame({ title, onDismiss, onBack, hideCloseButton = false, children }: ModalProps) {
  const { isMobile, isXs, isSm, isMd } = useMatchBreakpoints()
  // Below the md breakpoint the dialog is a sheet that slides up from the bottom.
  const isSheet = isXs || isSm || isMd
  const draggable = isMobile && isMobileDevice() && !hideCloseButton
  const onDragEnd = (_: unknown, info: PanInfo) => {
    if (info.velocity.y > CLOSE_VELOCITY) onDismiss?.()
  }
  return (
    <Frame
      role="dialog"
      initial={{ y: isSheet ? '100%' : 0, opacity: isSheet ? 1 : 0 }}
      animate={{ y: 0, opacity: 1 }}
      exit={{ y: isSheet ? '100%' : 0, opacity: isSheet ? 1 : 0 }}
      transition={{ duration: 0.3 }}
      drag={draggable ? 'y' : false}
      dragConstraints={{ top: 0, bottom: MAX_DRAG_PX }}
      dragSnapToOrigin
      onDragEnd={draggable ? onDragEnd : undefined}
    >
      <Header>
        {onBack && (
          <button type="button" aria-label="Back" onClick={onBack}>
            ←
          </button>
        )}
        <Title>{title}</Title>
        {!hideCloseButton && (
          <button type="button" aria-label="Close the dialog" onClick={onDismiss}>
            ✕
          </button>
        )}
      </Header>
      <Body>{children}</Body>
    </Frame>
  )
}

import { AnimatePresence } from 'framer-motion'
import { cloneElement, isValidElement, useCallback, useState, type ReactElement, type ReactNode } from 'react'
import { createPortal } from 'react-dom'
import { Backdrop, backdropMotion, ModalWrapper } from './ModalContext'

export interface ModalV2Props {
  isOpen?: boolean
  onDismiss?: () => void
  closeOnOverlayClick?: boolean
  children: ReactNode
}

/** The controlled dialog: the caller owns the open state. */
export function ModalV2({ isOpen, onDismiss, closeOnOverlayClick, children }: ModalV2Props) {
  if (typeof document === 'undefined') return null
  const target = document.getElementById('portal-root') ?? document.body
  return createPortal(
    <AnimatePresence>
      {isOpen && (
        <>
          <Backdrop key="backdrop" {...backdropMotion} onClick={() => closeOnOverlayClick && onDismiss?.()} />
          <ModalWrapper key="modal">
            {isValidElement(children) ? cloneElement(children as ReactElement<{ onDismiss?: () => void }>, { onDismiss }) : children}
          </ModalWrapper>
        </>
      )}
    </AnimatePresence>,
    target,
  )
}

export function useModalV2() {
  const [isOpen, setIsOpen] = useState(false)
  const onOpen = useCallback(() => setIsOpen(true), [])
  const onDismiss = useCallback(() => setIsOpen(false), [])
  return { isOpen, onOpen, onDismiss, setIsOpen }
}

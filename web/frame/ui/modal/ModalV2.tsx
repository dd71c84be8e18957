import { cloneElement, isValidElement, useCallback, useState, type ReactElement, type ReactNode } from 'react'
import { createPortal } from 'react-dom'
import { ModalLayerPart } from './ModalContext'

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
    <ModalLayerPart isOpen={Boolean(isOpen)} dialogKey="modal" onOverlayClick={() => closeOnOverlayClick && onDismiss?.()}>
      {isValidElement(children) ? cloneElement(children as ReactElement<{ onDismiss?: () => void }>, { onDismiss }) : children}
    </ModalLayerPart>,
    target,
  )
}

export function useModalV2() {
  const [isOpen, setIsOpen] = useState(false)
  const onOpen = useCallback(() => setIsOpen(true), [])
  const onDismiss = useCallback(() => setIsOpen(false), [])
  return { isOpen, onOpen, onDismiss, setIsOpen }
}

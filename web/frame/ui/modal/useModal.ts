import { isValidElement, useCallback, useContext, useEffect, useRef, type ReactElement } from 'react'
import { ModalContext } from './ModalContext'
import { propsKey } from './propsKey'

/** Returns [present, dismiss] for one dialog element under its id. */
export function Modal_useModal(
  modal: ReactElement,
  closeOnOverlayClick = true,
  updateOnPropsChange = false,
  modalId = 'defaultNodeId',
): [() => void, () => void] {
  const { isOpen, nodeId, modalNode, onPresent, onDismiss } = useContext(ModalContext)
  const present = useCallback(() => onPresent(modal, modalId, closeOnOverlayClick), [modal, modalId, onPresent, closeOnOverlayClick])
  const dismiss = useCallback(() => {
    if (nodeId === modalId) onDismiss()
  }, [nodeId, modalId, onDismiss])

  const lastKey = useRef<string>()
  useEffect(() => {
    if (!updateOnPropsChange || !isOpen || nodeId !== modalId || !isValidElement(modal) || !isValidElement(modalNode)) return
    const key = propsKey(modal.props)
    if (lastKey.current !== undefined && key !== lastKey.current && key !== propsKey((modalNode as ReactElement).props)) {
      onPresent(modal, modalId, closeOnOverlayClick)
    }
    lastKey.current = key
  }, [updateOnPropsChange, isOpen, nodeId, modalId, modal, modalNode, onPresent, closeOnOverlayClick])

  return [present, dismiss]
}

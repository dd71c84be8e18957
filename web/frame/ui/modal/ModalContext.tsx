import { createContext, isValidElement, cloneElement, useCallback, useEffect, useMemo, useState, type ReactElement, type ReactNode } from 'react'
import { createPortal } from 'react-dom'
import { lazyPart } from '../lazyPart'
import { Modal_Modal } from './Modal'
import type { ModalLayerProps } from './ModalLayer'

export interface ModalState {
  isOpen: boolean
  nodeId: string
  modalNode: ReactNode
  closeOnOverlayClick: boolean
}

export interface ModalContextApi extends ModalState {
  onPresent: (node: ReactNode, nodeId: string, closeOnOverlayClick: boolean) => void
  onDismiss: () => void
}

export const ModalContext = createContext<ModalContextApi>({
  isOpen: false,
  nodeId: '',
  modalNode: null,
  closeOnOverlayClick: true,
  onPresent: () => undefined,
  onDismiss: () => undefined,
})

/** The animated layer, fetched after the first paint rather than with the page. */
export const ModalLayerPart = lazyPart<ModalLayerProps>(() => import('./ModalLayer').then((m) => m.ModalLayer))

function useViewportHeightVariable() {
  useEffect(() => {
    const update = () => document.documentElement.style.setProperty('--vh', `${window.innerHeight * 0.01}px`)
    update()
    window.addEventListener('resize', update)
    return () => window.removeEventListener('resize', update)
  }, [])
}

/** Shows at most one dialog at a time, in the page's overlay root. */
export function ModalProvider({ children }: { children: ReactNode }) {
  const [state, setState] = useState<ModalState>({ isOpen: false, nodeId: '', modalNode: null, closeOnOverlayClick: true })
  useViewportHeightVariable()
  // The layer mounts with the page and so fetches itself; the dialog frame is
  // fetched alongside so that the first dialog opens without a wait.
  useEffect(() => {
    Modal_Modal.load().catch((error) => console.error('Failed to load the dialog frame:', error))
  }, [])

  const onPresent = useCallback((modalNode: ReactNode, nodeId: string, closeOnOverlayClick: boolean) => {
    setState({ isOpen: true, nodeId, modalNode, closeOnOverlayClick })
  }, [])
  const onDismiss = useCallback(() => setState((s) => ({ ...s, isOpen: false, modalNode: null, nodeId: '' })), [])

  const onOverlayClick = () => {
    if (!state.closeOnOverlayClick) return
    const node = state.modalNode as ReactElement<{ customOnDismiss?: () => void }>
    if (isValidElement(node)) node.props.customOnDismiss?.()
    onDismiss()
  }

  const api = useMemo(() => ({ ...state, onPresent, onDismiss }), [state, onPresent, onDismiss])
  const portalTarget = typeof document !== 'undefined' ? (document.getElementById('portal-root') ?? document.body) : null

  return (
    <ModalContext.Provider value={api}>
      {children}
      {portalTarget &&
        createPortal(
          <ModalLayerPart isOpen={state.isOpen} dialogKey={`modal-${state.nodeId}`} onOverlayClick={onOverlayClick} backdropTestId="modal-backdrop">
            {isValidElement(state.modalNode) ? cloneElement(state.modalNode as ReactElement<{ onDismiss?: () => void }>, { onDismiss }) : state.modalNode}
          </ModalLayerPart>,
          portalTarget,
        )}
    </ModalContext.Provider>
  )
}

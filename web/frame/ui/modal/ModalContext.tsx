import { AnimatePresence, motion } from 'framer-motion'
import { createContext, isValidElement, cloneElement, useCallback, useEffect, useMemo, useState, type ReactElement, type ReactNode } from 'react'
import { createPortal } from 'react-dom'
import styled from 'styled-components'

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

export const Backdrop = styled(motion.div)`
  position: fixed;
  inset: 0;
  background: rgba(0, 0, 0, 0.6);
  z-index: ${({ theme }) => theme.zIndices.modal - 1};
`

export const ModalWrapper = styled.div`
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

export const backdropMotion = {
  initial: { opacity: 0 },
  animate: { opacity: 1 },
  exit: { opacity: 0 },
  transition: { duration: 0.3 },
}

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
          <AnimatePresence>
            {state.isOpen && (
              <>
                <Backdrop key="backdrop" {...backdropMotion} onClick={onOverlayClick} data-testid="modal-backdrop" />
                <ModalWrapper key={`modal-${state.nodeId}`}>
                  {isValidElement(state.modalNode) ? cloneElement(state.modalNode as ReactElement<{ onDismiss?: () => void }>, { onDismiss }) : state.modalNode}
                </ModalWrapper>
              </>
            )}
          </AnimatePresence>,
          portalTarget,
        )}
    </ModalContext.Provider>
  )
}

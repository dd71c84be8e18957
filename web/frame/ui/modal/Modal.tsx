import type { ReactNode } from 'react'
import { lazyPart } from '../lazyPart'

export interface ModalProps {
  title: ReactNode
  onDismiss?: () => void
  onBack?: () => void
  hideCloseButton?: boolean
  children?: ReactNode
}

/**
 * The standard dialog frame: sheet at the bottom below md, centred from md.
 * Its animation library is fetched with the dialog layer, not with the page.
 */
export const Modal_Modal = lazyPart<ModalProps>(() => import('./ModalFrame').then((m) => m.ModalFrame))

import { lazyPart } from '../ui/lazyPart'
import { Modal_useModal } from '../ui/modal/useModal'

export type ConnectView = 'Connect' | 'Networks'

/** The wallet chooser (or network list); its code is fetched when it first opens. */
const ConnectModal = lazyPart<{ view?: ConnectView; onDismiss?: () => void }>(() => import('./ConnectDialog').then((m) => m.ConnectDialog))

/** Opens the connection modal on a view. */
export function useConnectModal(view: ConnectView = 'Connect') {
  const [open] = Modal_useModal(<ConnectModal view={view} />, true, false, `connect-modal-${view}`)
  return { open }
}

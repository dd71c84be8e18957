import { lazyPart } from '../ui/lazyPart'

export enum SettingsMode {
  SWAP_LIQUIDITY = 'SWAP_LIQUIDITY',
  VELKOR = 'VELKOR',
}

export interface SettingsModalProps {
  mode?: SettingsMode
  onDismiss?: () => void
  onClearRecipient?: () => void
}

/** The settings dialog; its code is fetched when it first opens. */
export const GlobalSettings_SettingsModal = lazyPart<SettingsModalProps>(() => import('./SettingsDialog').then((m) => m.SettingsDialog))

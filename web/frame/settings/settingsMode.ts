export enum SettingsMode {
  SWAP_LIQUIDITY = 'SWAP_LIQUIDITY',
  VELKOR = 'VELKOR',
}

export interface SettingsModalProps {
  mode?: SettingsMode
  onDismiss?: () => void
  onClearRecipient?: () => void
}

import { lazyPart } from '../ui/lazyPart'
import type { SettingsModalProps } from './settingsMode'

export { SettingsMode } from './settingsMode'

/** The settings dialog; its code is fetched when it first opens. */
export const GlobalSettings_SettingsModal = lazyPart<SettingsModalProps>(() => import('./SettingsDialog').then((m) => m.SettingsDialog))

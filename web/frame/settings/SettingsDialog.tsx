import { useTheme } from 'next-themes'
import { useState } from 'react'
import { Modal_Modal } from '../ui/modal/Modal'
import { NetworkConfiguration } from './NetworkConfiguration'
import { SettingsMode, type SettingsModalProps } from './settingsMode'
import { TransactionSettings } from './TransactionSettings'
import { writeThemeCookie } from './themeCookie'
import { Button, Help, Label, Row, Toggle } from './ui'
import { useExpertMode, useUserExpertModeAcknowledgement } from './useSettings'

const CONFIRM_PROMPT = 'Please type the word "confirm" to enable expert mode.'

function ExpertModal({
  onBack,
  onDismiss,
  setExpertMode,
  setAcknowledgement,
}: {
  onBack: () => void
  onDismiss?: () => void
  setExpertMode: (v: boolean) => void
  setAcknowledgement: (v: boolean) => void
}) {
  const [dontShowAgain, setDontShowAgain] = useState(false)
  const turnOn = () => {
    if (window.prompt(CONFIRM_PROMPT) !== 'confirm') return
    setExpertMode(true)
    if (dontShowAgain) setAcknowledgement(false)
    onBack()
  }
  return (
    <Modal_Modal title="Expert Mode" onBack={onBack} onDismiss={onBack ?? onDismiss}>
      <div role="alert" style={{ padding: 12, border: '1px solid #FFB237', borderRadius: 12 }}>
        Expert mode turns off the &apos;Confirm&apos; transaction prompt, and allows high slippage trades that often result in bad rates and lost funds.
      </div>
      <p style={{ margin: '16px 0' }}>Only use this mode if you know what you’re doing.</p>
      <label style={{ display: 'flex', gap: 8, alignItems: 'center' }}>
        <input type="checkbox" checked={dontShowAgain} onChange={() => setDontShowAgain((v) => !v)} />
        Don&apos;t show this again
      </label>
      <div style={{ display: 'flex', flexDirection: 'column', gap: 8, marginTop: 16 }}>
        <Button id="confirm-expert-mode" type="button" $danger onClick={turnOn}>
          Turn On Expert Mode
        </Button>
        <Button type="button" onClick={onBack}>
          Cancel
        </Button>
      </div>
    </Modal_Modal>
  )
}

export function SettingsDialog({ mode = SettingsMode.VELKOR, onDismiss, onClearRecipient }: SettingsModalProps) {
  const [expertMode, setExpertMode] = useExpertMode()
  const [acknowledgement, setAcknowledgement] = useUserExpertModeAcknowledgement()
  const [showConfirm, setShowConfirm] = useState(false)
  const { resolvedTheme, setTheme } = useTheme()
  const isDark = resolvedTheme === 'dark'

  if (showConfirm) {
    return <ExpertModal onBack={() => setShowConfirm(false)} onDismiss={onDismiss} setExpertMode={setExpertMode} setAcknowledgement={setAcknowledgement} />
  }
  const toggleExpert = () => {
    if (expertMode || !acknowledgement) {
      setExpertMode(!expertMode)
      onClearRecipient?.()
    } else setShowConfirm(true)
  }
  const toggleTheme = () => {
    const next = isDark ? 'light' : 'dark'
    setTheme(next)
    writeThemeCookie(next)
  }

  return (
    <Modal_Modal title="Settings" onDismiss={onDismiss}>
      <div style={{ maxWidth: 420 }}>
        {mode === SettingsMode.VELKOR && <NetworkConfiguration />}
        <TransactionSettings />
        <Row>
          <Label>Dark mode</Label>
          <Button id="toggle-dark-mode" type="button" aria-label="Dark mode" onClick={toggleTheme}>
            {isDark ? '🌙' : '☀️'}
          </Button>
        </Row>
        <Row>
          <div>
            <Label>Expert Mode</Label>
            <Help>Bypasses confirmation modals and allows high slippage trades. Use at your own risk.</Help>
          </div>
          <Toggle id="toggle-expert-mode-button" label="Expert Mode" checked={expertMode} onChange={toggleExpert} />
        </Row>
      </div>
    </Modal_Modal>
  )
}

import { useCallback, useEffect, useRef, useState } from 'react'
import { clearLauncherState, initialLauncherState, loadLauncherState, saveLauncherState, type LaunchStep, type TokenLauncherState } from '../core/launcherState'

// Every access goes through the methods, so a storage the browser blocks
// throws inside the load and save guards rather than here.
const browserStorage = {
  getItem: (key: string) => window.localStorage.getItem(key),
  setItem: (key: string, value: string) => window.localStorage.setItem(key, value),
  removeItem: (key: string) => window.localStorage.removeItem(key),
}

type Address = `0x${string}`

/** The wizard's progress, read once when the page opens and saved on every change after that. */
export function useTokenLauncherState() {
  const [state, setState] = useState<TokenLauncherState>(initialLauncherState)
  const [exists, setExists] = useState(false)
  const [loaded, setLoaded] = useState(false)
  // What was stored when the page opened, if anything: the launch a page may offer to resume.
  const [found, setFound] = useState<TokenLauncherState | null>(null)
  const current = useRef(state)

  useEffect(() => {
    const stored = loadLauncherState(browserStorage, Date.now())
    current.current = stored.state
    setState(stored.state)
    setExists(stored.exists)
    setFound(stored.exists ? stored.state : null)
    setLoaded(true)
  }, [])

  const updateState = useCallback((fields: Partial<TokenLauncherState>) => {
    const next = saveLauncherState(browserStorage, { ...current.current, ...fields }, Date.now())
    current.current = next
    setState(next)
    setExists(true)
  }, [])

  const setStep = useCallback((currentStep: LaunchStep) => updateState({ currentStep }), [updateState])
  const setContractAddress = useCallback((contractAddress: Address) => updateState({ contractAddress }), [updateState])
  const skipToStep = useCallback((currentStep: LaunchStep, contractAddress: Address) => updateState({ currentStep, contractAddress }), [updateState])
  const clearState = useCallback(() => {
    clearLauncherState(browserStorage)
    current.current = { ...initialLauncherState }
    setState(current.current)
    setExists(false)
  }, [])

  return { state, exists, loaded, found, updateState, setStep, setContractAddress, clearState, skipToStep }
}

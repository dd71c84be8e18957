import { useEffect, useState } from 'react'
import { ROUTING_PREFERENCE_KEYS, readPreference } from '../state'

export interface RoutingPreferences {
  v2Swap: boolean
  v3Swap: boolean
  stableSwap: boolean
}

function readStored(key: string): boolean {
  try {
    return readPreference(window.localStorage.getItem(key))
  } catch {
    // storage refused (private mode, policy): the defaults stand
    return true
  }
}

/** The stored route-finding switches, read once the page runs in the browser. */
export function useRoutingPreferences(): RoutingPreferences {
  const [preferences, setPreferences] = useState<RoutingPreferences>({ v2Swap: true, v3Swap: true, stableSwap: true })
  useEffect(() => {
    setPreferences({
      v2Swap: readStored(ROUTING_PREFERENCE_KEYS.v2Swap),
      v3Swap: readStored(ROUTING_PREFERENCE_KEYS.v3Swap),
      stableSwap: readStored(ROUTING_PREFERENCE_KEYS.stableSwap),
    })
  }, [])
  return preferences
}

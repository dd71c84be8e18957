import { useSetAtom } from 'jotai'
import { useCallback } from 'react'
import { CHAIN_SHORT_NAMES } from '../shortNames'
import type { ChainId } from '../chainId'
import { sessionChainIdAtom } from './chainAtoms'
import { replaceBrowserHistory } from './replaceBrowserHistory'

/** Follows a chain in the address bar (no navigation, no new history entry) and in the session choice. */
export function useSwitchNetworkLocal() {
  const setSessionChainId = useSetAtom(sessionChainIdAtom)
  return useCallback(
    (chainId: number) => {
      replaceBrowserHistory('chain', CHAIN_SHORT_NAMES[chainId as ChainId])
      setSessionChainId(chainId)
    },
    [setSessionChainId],
  )
}

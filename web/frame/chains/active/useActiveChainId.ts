import { useAtom, useAtomValue } from 'jotai'
import { useRouter } from 'next/router'
import { useDeferredValue, useEffect } from 'react'
import { useAccount } from 'wagmi'
import { queryChainIdAtom, sessionChainIdAtom } from './chainAtoms'
import { queryChainFromSearch, resolveActiveChain } from './resolveActiveChain'

/** Reads the address bar once, when the shell first mounts. */
export function useQueryChainInit() {
  const [queryChainId, setQueryChainId] = useAtom(queryChainIdAtom)
  useEffect(() => {
    if (queryChainId === -1) setQueryChainId(queryChainFromSearch(window.location.search))
  }, [queryChainId, setQueryChainId])
}

export function useActiveChainId() {
  const sessionChainId = useAtomValue(sessionChainIdAtom)
  const queryChainId = useAtomValue(queryChainIdAtom)
  const { query } = useRouter()
  const { chainId: walletChainId, isConnected } = useAccount()
  const routerChainName = typeof query.chain === 'string' ? query.chain : undefined
  const { chainId, candidate, isWalletChainSupported } = resolveActiveChain({
    sessionChainId,
    routerChainName,
    queryChainId,
    walletChainId: isConnected ? walletChainId : undefined,
  })
  const isNotMatched = useDeferredValue(Boolean(isConnected && candidate !== undefined && walletChainId !== candidate))
  return { chainId, isWrongNetwork: !isWalletChainSupported || isNotMatched, isNotMatched }
}

import { useEffect } from 'react'
import { useAccount } from 'wagmi'
import { useSwitchNetworkLocal } from './useSwitchNetworkLocal'

/** Keeps the address bar and the session chain on the chain the wallet switches to. */
export function useAccountEventListener() {
  const { connector } = useAccount()
  const switchNetworkLocal = useSwitchNetworkLocal()
  useEffect(() => {
    const emitter = connector?.emitter
    if (!emitter) return undefined
    const onChange = (data: { chainId?: number }) => {
      if (data.chainId !== undefined) switchNetworkLocal(data.chainId)
    }
    emitter.on('change', onChange)
    return () => emitter.off('change', onChange)
  }, [connector, switchNetworkLocal])
}

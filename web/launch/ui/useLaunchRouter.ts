import { ROUTER_ADDRESS, V2_ROUTER_ADDRESS } from '../../frame/chains/contracts'
import { ChainId } from '../../frame/chains/chainId'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import type { LaunchRouter } from '../core/launcherState'

type Address = `0x${string}`

/** The classic router a launch whitelists, for the current chain or else chain 369, under either of its table names. */
export function launchRouterAddress(choice: LaunchRouter, chainId: number): Address | undefined {
  const table = choice === 'v2' ? V2_ROUTER_ADDRESS : ROUTER_ADDRESS
  return table[chainId as ChainId] ?? table[ChainId.ETHEREUM]
}

export function useLaunchRouter(choice: LaunchRouter): Address | undefined {
  const { chainId } = useActiveChainId()
  return launchRouterAddress(choice, chainId)
}

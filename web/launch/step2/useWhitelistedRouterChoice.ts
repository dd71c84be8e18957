import { useQuery } from '@tanstack/react-query'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import type { ChainId } from '../../frame/chains/chainId'
import { getViemClients } from '../../frame/chains/clients'
import { LAUNCH_TOKEN_ABI } from '../contract/generated/launchToken'
import type { LaunchRouter } from '../core/launcherState'
import { useLaunchRouter } from '../ui/useLaunchRouter'

type Address = `0x${string}`

/** The liquidity version the token itself suggests: the router table name under which its whitelisted router is found. */
export function useWhitelistedRouterChoice(token: Address | null, stored: LaunchRouter): LaunchRouter {
  const { chainId } = useActiveChainId()
  const v2 = useLaunchRouter('v2')
  const v3 = useLaunchRouter('v3')
  const { data } = useQuery({
    queryKey: ['launch-router-whitelist', chainId, token, v2, v3],
    queryFn: async () => {
      const client = getViemClients(chainId as ChainId)
      const read = (router: Address) => client.readContract({ address: token!, abi: LAUNCH_TOKEN_ABI, functionName: 'routerWhitelist', args: [router] })
      return { v2: await read(v2!), v3: await read(v3!) }
    },
    enabled: Boolean(token && v2 && v3),
    retry: 1,
    staleTime: Infinity,
  })
  if (data?.v2) return 'v2'
  if (data?.v3) return 'v3'
  return stored
}

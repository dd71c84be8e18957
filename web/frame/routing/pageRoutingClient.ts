import type { ReadClient } from '../../routing/chain/createReadClient'

import { getRoutingClient } from '../../routing/chain/readClient'
import { getCustomRpcFromStorage } from '../chains/rpc'

/** Route finding's read client on the page: the user's own endpoint first, when one is set. */
export function pageRoutingClient(chainId: number): ReadClient {
  return getRoutingClient(chainId, getCustomRpcFromStorage(chainId))
}

import { useRouter } from 'next/router'
import { PoolPage } from './detail/PoolPage'
import { TokenPage } from './detail/TokenPage'
import { addressParam } from './links'
import { PairsPage, TokensPage } from './overview/ListPages'

// The route entries' logic, so that the files under pages/ stay one line each.

/** `/info/pairs`: the pair page for an `address` query key (once the router is ready), else all pairs. */
export function PairsRoute() {
  const { isReady, query } = useRouter()
  const address = isReady ? addressParam(query.address) : undefined
  return address ? <PoolPage address={address} /> : <PairsPage />
}

/** `/info/tokens`: the token page for an `address` query key (once the router is ready), else all tokens. */
export function TokensRoute() {
  const { isReady, query } = useRouter()
  const address = isReady ? addressParam(query.address) : undefined
  return address ? <TokenPage address={address} /> : <TokensPage />
}

/** `/info/[chainName]/pairs/[address]`: the pair named by the address segment. */
export function PairSegmentRoute() {
  const { query } = useRouter()
  const address = addressParam(query.address)
  return address ? <PoolPage address={address} /> : <PairsPage />
}

/** `/info/[chainName]/tokens/[address]`: the token named by the page's build-time data. */
export function TokenSegmentRoute({ address }: { address?: string }) {
  const token = addressParam(address)
  return token ? <TokenPage address={token} /> : <TokensPage />
}

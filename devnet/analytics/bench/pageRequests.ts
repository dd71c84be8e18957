// The requests the info pages send, taken from the front end's own data
// actions rather than copied: each visit runs the actions a page runs, with a
// fetch that forwards to the service and keeps every request it passes on.
import {
  fetchNativePriceFallback,
  fetchPoolChartData,
  fetchPoolData,
  fetchPoolsData,
  fetchPoolsForToken,
  fetchPoolTickData,
  fetchPoolTransactions,
  fetchProtocolChartData,
  fetchProtocolData,
  fetchProtocolTransactions,
  fetchSearchData,
  fetchTokenChartData,
  fetchTokenData,
  fetchTokenPriceData,
  fetchTokenTransactions,
  fetchTopPoolsData,
  fetchTopTokensData,
  fetchVelkorPairs,
  fetchVelkorPairStats,
  infoSourceFromDeployment,
  ONE_HOUR_SECONDS,
  type FetchFunction,
  type InfoDeploymentInput,
  type InfoSource,
} from '../../../web/info/data'

export interface PageRequest {
  /** The page (and, for a detail page, what it shows) that sent it. */
  page: string
  url: string
  method: 'GET' | 'POST'
  /** The JSON body of a GraphQL request. */
  body?: string
}

export async function recordPageRequests(settings: InfoDeploymentInput): Promise<PageRequest[]> {
  const requests: PageRequest[] = []
  const failures: string[] = []
  let page = ''
  const recorder: FetchFunction = (input, init) => {
    requests.push({ page, url: input, method: init?.method === 'POST' ? 'POST' : 'GET', body: init?.body })
    return fetch(input, { method: init?.method, headers: init?.headers, body: init?.body, signal: init?.signal })
  }
  // One fresh source per visit, as a page load has; a failure inside an action is logged, and a bench of failed requests would measure nothing.
  const source = (): InfoSource => infoSourceFromDeployment(settings, recorder, { log: (message, error) => failures.push(`${page}: ${message} ${String(error ?? '')}`) })
  const visit = async <T>(name: string, actions: (s: InfoSource) => Promise<T>): Promise<T> => {
    page = name
    return actions(source())
  }

  const [, , , topPools, topTokens] = await visit('overview', (s) =>
    Promise.all([fetchProtocolData(s), fetchProtocolChartData(s), fetchProtocolTransactions(s), fetchTopPoolsData(s), fetchTopTokensData(s)]),
  )
  const pool = topPools?.[0]?.address
  const token = topTokens?.[0]
  if (!pool || !token) throw new Error(`the overview found no pools or tokens (${failures.join('; ')})`)
  await visit('token page', async (s) => {
    const [, pools] = await Promise.all([
      fetchTokenData(s, token.address),
      fetchPoolsForToken(s, token.address),
      fetchTokenChartData(s, token.address),
      fetchTokenPriceData(s, token.address, ONE_HOUR_SECONDS, 'week'),
      fetchTokenTransactions(s, token.address),
      fetchVelkorPairStats(s, token.address),
    ])
    await fetchPoolsData(s, pools ?? [])
  })
  await visit('pool page', (s) => Promise.all([fetchPoolData(s, pool), fetchPoolChartData(s, pool), fetchPoolTransactions(s, pool), fetchPoolTickData(s, pool)]))
  await visit('search', (s) => Promise.all([fetchSearchData(s, token.symbol.slice(0, 2).toLowerCase()), fetchSearchData(s, token.address)]))
  await visit('pair statistics', (s) => Promise.all([fetchVelkorPairs(s), fetchNativePriceFallback(s)]))
  if (failures.length) throw new Error(`the pages' actions failed: ${failures.join('; ')}`)
  return requests
}

import { readFileSync } from 'node:fs'
import { bench, describe } from 'vitest'
import { infoSourceFromDeployment } from './fromDeployment'
import { fetchProtocolData } from './protocol/protocolData'
import { fetchTopPoolsData } from './pools/topPools'
import { fetchSearchData } from './search/searchData'
import { fetchTopTokensData } from './tokens/tokensData'

// Whole actions (block look-ups, every request, the arithmetic) against the devnet's analytics service.
const settingsFile = process.env.DEVNET_SETTINGS
const enabled = Boolean(process.env.DEVNET_ANALYTICS_URL && settingsFile)
const settings = enabled ? JSON.parse(readFileSync(settingsFile!, 'utf8')) : undefined
// A fresh source per run, as a fresh page load has: readers of one source share their block look-up.
const source = () => infoSourceFromDeployment(settings, fetch)

describe.skipIf(!enabled)('info actions on the devnet', () => {
  const options = { time: 2000, iterations: 20 }
  bench('fetchProtocolData', async () => void (await fetchProtocolData(source())), options)
  bench('fetchTopPoolsData (top 50)', async () => void (await fetchTopPoolsData(source())), options)
  bench('fetchTopTokensData (top 50)', async () => void (await fetchTopTokensData(source())), options)
  bench('fetchSearchData ("usd")', async () => void (await fetchSearchData(source(), 'usd')), options)
})

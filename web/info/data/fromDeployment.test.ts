import { describe, expect, it } from 'vitest'
import { dexScreenerPairUrl, fetchVelkorPairs } from './dexscreener/pairs'
import { infoSourceFromDeployment } from './fromDeployment'
import { fetchProtocolChartData } from './protocol/protocolChart'
import { fakeFetch } from './testing/fakeFetch'

const WPLS = '0xA1077a294dDE1B09bB078844df40758a5D0f9a27'
const USDC = '0x15D38573d2feeb82e7ad5187aB8c1D52810B1f07'

describe('infoSourceFromDeployment', () => {
  it('takes the endpoints, tokens and analytics data of the deployment', () => {
    const source = infoSourceFromDeployment(
      {
        services: {
          subgraphV3: 'https://g/subgraphs/name/velkor/v3-dex',
          subgraphBlocks: 'https://g/subgraphs/name/pulsechain/blocks',
          dexScreenerApi: 'https://d',
        },
        contracts: { wrappedNative: WPLS },
        tokens: { usdc: { address: USDC } },
        info: { minimumBlock: 5, hiddenPools: ['0x1'], tokenOverrides: { '0xABC': { symbol: 'TUSDOLD' } } },
      },
      fakeFetch(() => ({})),
    )
    expect(source).toMatchObject({
      subgraphUrl: 'https://g/subgraphs/name/velkor/v3-dex',
      blocksSubgraphUrl: 'https://g/subgraphs/name/pulsechain/blocks',
      dexScreenerApi: 'https://d',
      wrappedNativeAddress: WPLS,
      usdcAddress: USDC,
      minimumBlock: 5,
      hiddenPools: ['0x1'],
      tokenOverrides: { '0xabc': { symbol: 'TUSDOLD' } },
    })
  })

  it('fails the queries of a missing endpoint without any request', async () => {
    const fetch = fakeFetch(() => ({}))
    const logged: string[] = []
    const source = infoSourceFromDeployment({ services: { subgraphV3: null }, contracts: {}, tokens: {} }, fetch, {
      log: (m, e) => logged.push(`${m} ${(e as Error).message}`),
    })
    expect(await fetchProtocolChartData(source)).toBeUndefined()
    expect(await fetchVelkorPairs(source)).toEqual([])
    expect(fetch.requests).toEqual([])
    expect(logged).toEqual([
      'Failed to fetch protocol chart data No GraphQL endpoint is set',
      'Failed to fetch DexScreener data: No pair-statistics endpoint is set',
    ])
  })
})

describe('dexScreenerPairUrl', () => {
  it('appends a checked address to the pair path', () => {
    expect(dexScreenerPairUrl('https://d/', WPLS)).toBe(`https://d/latest/dex/pairs/pulsechain/${WPLS}`)
    expect(() => dexScreenerPairUrl('https://d', '../../x')).toThrow('Not an address: ../../x')
  })
})

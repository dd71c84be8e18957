import { describe, expect, test } from 'vitest'
import production from '../../../config/deployments/production.json'
import { routingSettingsFromDeployment, type RoutingDeploymentJson } from '../config/settings'
import { TEST_DEPLOYMENT } from './fixtures'

describe('routing settings from a deployment document', () => {
  test('the production document: bases it names, in order; quoting contracts it lacks stay unset', () => {
    const settings = routingSettingsFromDeployment(production as unknown as RoutingDeploymentJson)
    expect(settings.baseTokens.map((t) => t.symbol)).toEqual(['WPLS', 'DAI', 'USDC'])
    expect(settings.usdGasToken?.symbol).toBe('USDT')
    expect(settings.usdGasToken?.decimals).toBe(6)
    expect(settings.chainShortName).toBe('pulse')
    expect(settings.v3Quoter).toBeUndefined()
    expect(settings.priceApiBaseUrl).toBe('https://coins.llama.fi')
  })

  test('tokens as plain addresses or as described entries; a malformed address is left out', () => {
    const settings = routingSettingsFromDeployment({
      ...TEST_DEPLOYMENT,
      tokens: {
        dtoken: { address: '0x00000000000000000000000000000000000000a1', symbol: 'DEX', decimals: 18 },
        dai: 'not-an-address',
        usdc: '0x00000000000000000000000000000000000000a3',
        usdt: { address: '0x00000000000000000000000000000000000000a4', symbol: 'USDT', decimals: 6 },
      },
    })
    expect(settings.baseTokens.map((t) => t.symbol)).toEqual(['WPLS', 'DEX', 'USDC'])
    expect(settings.interfaceMulticall).toBe('0x6666666666666666666666666666666666666666')
  })

  test.each([
    [
      'no Multicall3 contract',
      { ...TEST_DEPLOYMENT, chain: { ...TEST_DEPLOYMENT.chain, multicall3: undefined } },
      'The deployment of chain 369 names no Multicall3 contract',
    ],
    [
      'a chain without a known native currency',
      { ...TEST_DEPLOYMENT, chain: { ...TEST_DEPLOYMENT.chain, id: 1 } },
      'Chain 1 has no native currency known to the exchange',
    ],
  ])('refuses a document with %s', (_name, json, message) => {
    expect(() => routingSettingsFromDeployment(json)).toThrow(message)
  })

  test('the chain record of the read clients comes from the document and the exchange', () => {
    const settings = routingSettingsFromDeployment(production as unknown as RoutingDeploymentJson)
    expect([settings.chainName, settings.nativeCurrency, settings.multicall3]).toEqual([
      'PulseChain',
      { name: 'Pulse', symbol: 'PLS', decimals: 18 },
      production.chain.multicall3,
    ])
  })
})

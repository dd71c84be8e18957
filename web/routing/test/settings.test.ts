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
})

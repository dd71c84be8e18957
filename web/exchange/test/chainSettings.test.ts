import { describe, expect, it } from 'vitest'
import production from '../../../config/deployments/production.json'
import { chainSettingsFromDeployment, configureChainSettings, getChainSettings, requireChainSetting } from '../chainSettings'
import { ChainSettingMissingError } from '../errors'

describe('chain settings from a deployment document', () => {
  it('takes the production document as it is: native currency known, exchange contracts unset', () => {
    const settings = chainSettingsFromDeployment(production as never)
    expect(settings.nativeCurrency).toEqual({ name: 'Pulse', symbol: 'PLS', decimals: 18 })
    expect(settings.wrappedNative).toEqual({
      address: production.contracts.wrappedNative,
      symbol: 'WPLS',
      name: 'Wrapped Pulse',
      decimals: 18,
      projectLink: '',
    })
    configureChainSettings(settings)
    expect(getChainSettings(369)).toBe(settings)
    expect(() => requireChainSetting(369, 'v3PoolDeployer')).toThrow(ChainSettingMissingError)
  })

  it('treats empty texts as unset and refuses a chain without a known native currency', () => {
    const settings = chainSettingsFromDeployment({
      chain: { id: 369 },
      contracts: { wrappedNative: '', v2Factory: '0x2222222222222222222222222222222222222222' },
    })
    expect(settings.wrappedNative).toBeNull()
    expect(settings.v2Factory).toBe('0x2222222222222222222222222222222222222222')
    expect(settings.v1Factory).toBeNull()
    expect(() => chainSettingsFromDeployment({ chain: { id: 1 }, contracts: {} })).toThrow('Chain 1 has no native currency known to the exchange')
  })
})

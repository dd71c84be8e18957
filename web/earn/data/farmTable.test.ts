import { describe, expect, test } from 'vitest'
import { farmLpAddresses } from './deploymentFarmAddresses'
import { chainHasFarms, getFarmConfig, specialPairAddresses } from './farmTable'
import { fixtureSettings, fixtureTokens, lpAddressOf } from './test/fixtures'

describe('getFarmConfig', () => {
  test('chain 369 lists the twelve farms in the list order with their tokens and kinds', () => {
    const farms = getFarmConfig(369, fixtureSettings)
    expect(farms.map((f) => f.pid)).toEqual([1, 2, 8, 12, 9, 3, 5, 6, 7, 10, 11, 4])
    expect(farms.map((f) => `${f.lpSymbol}|${f.token.symbol}/${f.quoteToken.symbol}`)).toEqual([
      'PLS-DEX LP|DEX/WPLS',
      'DEX-ZOQ LP|ZOQ/DEX',
      'DEX-USDC LP|USDC/DEX',
      'DEX-PEPE LP|PEPE/DEX',
      'PLS-ZOQ-v1-1% LP|ZOQ/WPLS',
      'PLS-ZOQ LP|ZOQ/WPLS',
      'PLS-WETH LP|WETH/WPLS',
      'PLS-USDC LP|USDC/WPLS',
      'PLS-HEX LP|HEX/WPLS',
      'DEX-GROYPER LP|GROYPER/DEX',
      'PLS-GROYPER-PLSX-PLP|GROYPER/WPLS',
      'PLS-PWBTC LP|PWBTC/WPLS',
    ])
    expect(farms.filter((f) => f.isV1).map((f) => f.pid)).toEqual([9])
    expect(farms.some((f) => f.isTokenOnly)).toBe(false)
    expect(farms.every((f) => f.lpAddress === lpAddressOf(f.pid))).toBe(true)
    expect(specialPairAddresses(fixtureSettings)).toEqual({ referencePair: lpAddressOf(6), v1Pair: lpAddressOf(9), outsidePair: lpAddressOf(11) })
  })

  test.each([
    ['chain 1 has none', 1],
    ['an unknown chain has none', 56],
  ])('%s', (_, chainId) => {
    expect(getFarmConfig(chainId, fixtureSettings)).toEqual([])
    expect([chainHasFarms(chainId), chainHasFarms(369)]).toEqual([false, true])
  })

  test('a farm whose LP address or token the deployment lacks is left out', () => {
    const { pepe: _pepe, ...tokens } = fixtureTokens
    const lpAddresses = { ...fixtureSettings.lpAddresses, 5: undefined }
    expect(getFarmConfig(369, { tokens, lpAddresses }).map((f) => f.pid)).toEqual([1, 2, 8, 9, 3, 6, 7, 10, 11, 4])
  })
})

describe('farmLpAddresses', () => {
  const a = '0x00000000000000000000000000000000000000aa'
  const b = '0x00000000000000000000000000000000000000bB'
  test.each([
    ['a pid → address map', { farms: { lpAddresses: { '1': a, '2': b } } }, { 1: a, 2: b.toLowerCase() }],
    [
      'the devnet’s seeded farms',
      {
        devnet: {
          farms: [
            { pid: 0, lpAddress: a },
            { pid: 3, lpAddress: b },
          ],
        },
      },
      { 0: a, 3: b.toLowerCase() },
    ],
    ['bad pids and addresses are skipped', { farms: { lpAddresses: { x: a, '-1': a, '4': 'nope', '5': 42, '6': a } } }, { 6: a }],
    ['nothing configured', {}, {}],
  ])('%s', (_, settings, expected) => {
    const out = farmLpAddresses(settings)
    expect(Object.fromEntries(Object.entries(out).map(([pid, addr]) => [pid, addr!.toLowerCase()]))).toEqual(expected)
  })
})

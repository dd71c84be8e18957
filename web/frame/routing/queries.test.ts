import { describe, expect, test } from 'vitest'
import { ERC20Token, Native } from '../../exchange'
import { configureChainSettings, getChainSettings } from '../../exchange/chainSettings'
import { TEST_SETTINGS } from '../../exchange/test/fixtures'
import { candidatePoolKey, v2CandidatePoolsQuery, v3CandidatePoolsQuery } from './queries'

// Pure tests bring made-up chain settings unless a devnet test installed real ones first.
if (!getChainSettings(369)) configureChainSettings(TEST_SETTINGS)
const PLS = Native.onChain(369)
const DEX = new ERC20Token(369, '0x00000000000000000000000000000000000000d1', 18, 'DEX', 'DEX')

describe('candidate pool keys', () => {
  test('the same pair in either order has one key', () => {
    expect(candidatePoolKey(PLS, DEX)).toBe(candidatePoolKey(DEX, PLS))
    expect(candidatePoolKey(PLS, DEX)).toMatch(/_369$/)
  })

  // the native currency against its own wrapped token (a wrap) once threw while ordering the two and took the page down
  test.each([
    ['native and its wrapped token', PLS, PLS.wrapped],
    ['one token twice', DEX, DEX],
    ['a side missing', PLS, undefined],
  ])('%s: no key, no pool query', (_name, a, b) => {
    expect(candidatePoolKey(a, b)).toBeUndefined()
    expect(v2CandidatePoolsQuery(a, b).enabled).toBe(false)
    expect(v3CandidatePoolsQuery(a, b).enabled).toBe(false)
  })
})

import { describe, expect, test } from 'vitest'
import { getAddress } from 'viem'
import { deploymentName, loadDeployment, tokenAddress } from './deployment'

const d = loadDeployment()

describe(`deployment settings (${deploymentName()})`, () => {
  test('web-font addresses lie on the origins the content policy allows', () => {
    if (d.services.fontStyleSheet) expect(new URL(d.services.fontStyleSheet).origin).toBe(d.csp.fontStyleOrigin)
    if (d.services.orbitronFontFile) expect(new URL(d.services.orbitronFontFile).origin).toBe(d.csp.fontFileOrigin)
  })

  test('site values have their forms', () => {
    expect(d.site.tagManagerId).toMatch(/^GTM-[A-Z0-9]{7}$/)
    expect(new URL(d.site.publicUrl).protocol).toBe('https:')
    expect(d.chain.id).toBe(369)
  })

  test('every token address given is a valid address', () => {
    for (const [key, entry] of Object.entries(d.tokens)) {
      const address = tokenAddress(entry)
      if (address !== null) expect(() => getAddress(address), key).not.toThrow()
    }
  })

  test.each([
    ['devnet', 'devnet'],
    ['../etc/passwd', null],
    ['a b', null],
  ])('DEPLOYMENT=%j', (name, accepted) => {
    const saved = process.env.DEPLOYMENT
    process.env.DEPLOYMENT = name
    try {
      if (accepted) expect(deploymentName()).toBe(accepted)
      else expect(() => deploymentName()).toThrow(/plain name/)
    } finally {
      process.env.DEPLOYMENT = saved
      if (saved === undefined) delete process.env.DEPLOYMENT
    }
  })
})

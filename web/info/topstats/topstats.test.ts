import { describe, expect, it, vi } from 'vitest'

vi.mock('../../frame/config/deployment', () => ({ deployment: { site: { chartUrl: 'https://stats.example/pulsechain/velkor' } } }))

const { changeText } = await import('./TokenStats')
const { dexScreenerSiteUrl } = await import('./siteUrl')

describe('top stats', () => {
  it.each([
    [-3.456, '-3.46%'],
    [0, '+0.00%'],
    [12.345, '+12.35%'],
  ])('a 24-hour change of %f reads %s', (change, text) => expect(changeText(change)).toBe(text))

  it('links the pair page on the statistics site, and only a path when the chart link is unusable', () => {
    expect(dexScreenerSiteUrl('0xAbC')).toBe('https://stats.example/pulsechain/0xAbC')
    expect(dexScreenerSiteUrl('0xAbC', 'not a url')).toBe('/pulsechain/0xAbC')
  })
})

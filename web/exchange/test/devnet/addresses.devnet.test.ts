import { describe, expect, it } from 'vitest'
import { Pair } from '../../classic/pair'
import { Pool } from '../../v3/pool'
import { ABI, loadDevnet } from './chain'

const devnet = loadDevnet()
const { settings, publicClient, token, contract } = devnet

describe('addresses against the factories', () => {
  const pairs = settings.devnet.pairs.filter((p) => p.source === 'v1' || p.source === 'v2')

  it.each(pairs.map((p) => [p.source, p.tokens.join('/'), p] as const))('%s pair %s', async (source, _name, pair) => {
    const [a, b] = pair.tokens.map(token)
    const factory = contract(source === 'v2' ? 'v2Factory' : 'v1Factory')
    const onChain = await publicClient.readContract({ address: factory, abi: ABI.v2Factory, functionName: 'getPair', args: [a.address, b.address] })
    expect(Pair.getAddress(a, b, source === 'v2')).toBe(onChain)
  })

  it.each(settings.devnet.pools.map((p) => [p.tokens.join('/'), p.fee, p] as const))('pool %s at fee %i', async (_name, fee, pool) => {
    const [a, b] = pool.tokens.map(token)
    const onChain = await publicClient.readContract({
      address: contract('v3Factory'),
      abi: ABI.v3Factory,
      functionName: 'getPool',
      args: [a.address, b.address, fee],
    })
    expect(Pool.getAddress(b, a, fee)).toBe(onChain)
  })
})

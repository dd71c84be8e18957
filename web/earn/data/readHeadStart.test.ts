import { describe, expect, test } from 'vitest'
import { masterChefReadAbi } from './abis'
import { createReadHeadStart, HEAD_START_MAX_AGE_MS } from './readHeadStart'
import type { ContractRead } from './reader'
import { fakeReader, key } from './test/fakeChain'
import { MASTER } from './test/fixtures'

const batch = (pid: bigint): ContractRead[] => [
  { address: MASTER, abi: masterChefReadAbi, functionName: 'poolLength' },
  { address: MASTER, abi: masterChefReadAbi, functionName: 'poolInfo', args: [pid] },
]
const table = { [key(MASTER, 'poolLength')]: 13n, [key(MASTER, 'poolInfo', [1n])]: [1n], [key(MASTER, 'poolInfo', [2n])]: [2n] }

function setup() {
  let clock = 0
  const chain = fakeReader(table)
  const headStart = createReadHeadStart(() => clock)
  return { chain, headStart, later: (ms: number) => (clock += ms) }
}

describe('read head start', () => {
  test('the first identical batch takes the round under way; the next asks the chain again', async () => {
    const { chain, headStart } = setup()
    headStart.start(369, batch(1n), chain)
    headStart.start(369, batch(1n), chain) // started twice, sent once
    const read = headStart.reader(369, chain)
    // the same reads with the address in another case are the same batch
    const first = await read(batch(1n).map((r) => ({ ...r, address: r.address.toUpperCase().replace('0X', '0x') as never })))
    expect(chain.rounds).toHaveLength(1)
    expect(first[1]).toEqual({ status: 'success', result: [1n] })
    await read(batch(1n))
    expect(chain.rounds).toHaveLength(2)
  })

  test.each([
    ['another chain', 1, batch(1n)],
    ['other reads', 369, batch(2n)],
  ])('a batch of %s is not answered from the head start', async (_, chainId, reads) => {
    const { chain, headStart } = setup()
    headStart.start(369, batch(1n), chain)
    const answers = await headStart.reader(chainId, chain)(reads)
    expect(chain.rounds).toHaveLength(2)
    expect(chain.rounds[1]).toEqual(reads)
    expect(answers).toHaveLength(reads.length)
  })

  test('a round started too long ago is dropped and a new one sent; a fresh start replaces it', async () => {
    const { chain, headStart, later } = setup()
    headStart.start(369, batch(1n), chain)
    later(HEAD_START_MAX_AGE_MS + 1)
    await headStart.reader(369, chain)(batch(1n))
    expect(chain.rounds).toHaveLength(2)

    headStart.start(369, batch(1n), chain)
    later(HEAD_START_MAX_AGE_MS + 1)
    headStart.start(369, batch(1n), chain)
    await headStart.reader(369, chain)(batch(1n))
    expect(chain.rounds).toHaveLength(4)
  })

  test('a failed round reaches the batch that takes it', async () => {
    const { headStart } = setup()
    const failing = async () => {
      throw new Error('node down')
    }
    headStart.start(369, batch(1n), failing)
    await expect(headStart.reader(369, fakeReader(table))(batch(1n))).rejects.toThrow('node down')
  })

  test('a round sent elsewhere is taken once by the identical batch, as old as it was when sent', async () => {
    const { chain, headStart, later } = setup()
    const sentEarly = async () =>
      [
        { status: 'success', result: 13n },
        { status: 'success', result: [1n] },
      ] as const
    later(5_000)
    headStart.adopt(369, batch(1n), sentEarly(), 1_000)
    const read = headStart.reader(369, chain)
    expect((await read(batch(1n)))[0]).toEqual({ status: 'success', result: 13n })
    expect(chain.rounds).toHaveLength(0)
    await read(batch(1n))
    expect(chain.rounds).toHaveLength(1)

    // sent longer ago than a head start may be: the chain is asked
    headStart.adopt(369, batch(1n), sentEarly(), 5_000 - HEAD_START_MAX_AGE_MS - 1)
    await read(batch(1n))
    expect(chain.rounds).toHaveLength(2)
  })

  test('a round started here is kept when another is offered for the same batch', async () => {
    const { chain, headStart } = setup()
    headStart.start(369, batch(1n), chain)
    headStart.adopt(369, batch(1n), Promise.reject(new Error('not this one')), 0)
    await expect(headStart.reader(369, chain)(batch(1n))).resolves.toHaveLength(2)
    expect(chain.rounds).toHaveLength(1)
  })
})

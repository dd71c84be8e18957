import { describe, expect, it } from 'vitest'
import { fakeFetch, testSource } from '../testing/fakeFetch'
import { POOL, TOKEN_A, TOKEN_B } from '../testing/fixtures'
import { fetchPoolTransactions } from './poolTransactions'
import { fetchProtocolTransactions } from './protocolTransactions'
import { fetchTokenTransactions, tokenTransactionsQuery } from './tokenTransactions'
import { TransactionType } from './transaction'

const ORIGIN = '0x00000000000000000000000000000000000000f0'
const HASH = '0x' + 'ab'.repeat(32)
const tokens = { token0: { id: TOKEN_A, symbol: 'AAA' }, token1: { id: TOKEN_B, symbol: 'BBB' } }
const event = (amountUSD: string, extra: Record<string, unknown> = {}) => ({ ...tokens, origin: ORIGIN, amount0: '-5', amount1: '10', amountUSD, ...extra })

describe('protocol transactions', () => {
  it('turns every event into a transaction with its parent hash, keeping those with a value', async () => {
    const fetch = fakeFetch(() => ({
      data: {
        transactions: [
          { id: HASH, timestamp: '1700000000', mints: [event('7', { owner: ORIGIN, sender: ORIGIN })], swaps: [event('0'), event('3')], burns: [] },
        ],
      },
    }))
    const list = await fetchProtocolTransactions(testSource(fetch, { tokenOverrides: { [TOKEN_B]: { symbol: 'TUSDOLD' } } }))
    expect(list).toEqual([
      {
        type: TransactionType.MINT,
        hash: HASH,
        timestamp: 1700000000,
        sender: ORIGIN,
        token0Symbol: 'AAA',
        token1Symbol: 'TUSDOLD',
        token0Address: TOKEN_A,
        token1Address: TOKEN_B,
        amountUSD: 7,
        amountToken0: -5,
        amountToken1: 10,
      },
      {
        type: TransactionType.SWAP,
        hash: HASH,
        timestamp: 1700000000,
        sender: ORIGIN,
        token0Symbol: 'AAA',
        token1Symbol: 'TUSDOLD',
        token0Address: TOKEN_A,
        token1Address: TOKEN_B,
        amountUSD: 3,
        amountToken0: -5,
        amountToken1: 10,
      },
    ])
    expect(fetch.requests[0].query).toContain('transactions(first: 500, orderBy: timestamp, orderDirection: desc) {')
  })

  it('gives nothing for a malformed event', async () => {
    const fetch = fakeFetch(() => ({ data: { transactions: [{ id: HASH, timestamp: '1', swaps: [event('1', { origin: 'someone' })] }] } }))
    expect(await fetchProtocolTransactions(testSource(fetch))).toBeUndefined()
  })
})

describe('pool and token transactions', () => {
  const withTx = (extra: Record<string, unknown> = {}) => ({
    timestamp: '1700000001',
    transaction: { id: HASH },
    origin: ORIGIN,
    amount0: '1',
    amount1: '-2',
    amountUSD: '4',
    ...extra,
  })

  it('reads the pool events with their own transaction and time', async () => {
    const fetch = fakeFetch(() => ({ data: { mints: [], swaps: [withTx(tokens)], burns: [withTx(tokens)] } }))
    const list = await fetchPoolTransactions(testSource(fetch), POOL)
    expect(list!.map((t) => [t.type, t.hash, t.timestamp, t.token1Symbol])).toEqual([
      [TransactionType.SWAP, HASH, 1700000001, 'BBB'],
      [TransactionType.BURN, HASH, 1700000001, 'BBB'],
    ])
    expect(fetch.requests[0].query).toContain(`swaps(first: 100, orderBy: timestamp, orderDirection: desc, where: { pool: "${POOL}" }) {`)
  })

  it('reads six sets for a token, with the tokens under the pool', async () => {
    const fetch = fakeFetch(() => ({
      data: { mintsAs0: [withTx({ pool: tokens })], mintsAs1: [], swapsAs0: [], swapsAs1: [withTx({ pool: tokens })], burnsAs0: [], burnsAs1: [] },
    }))
    const list = await fetchTokenTransactions(testSource(fetch), TOKEN_A)
    expect(list!.map((t) => [t.type, t.token0Address])).toEqual([
      [TransactionType.MINT, TOKEN_A],
      [TransactionType.SWAP, TOKEN_A],
    ])
    const query = tokenTransactionsQuery(TOKEN_B)
    expect(
      [...query.matchAll(/(\w+): (\w+)\(first: 500, orderBy: timestamp, orderDirection: desc, where: \{ (token[01]): "(0x\w+)" \}\)/g)].map((m) =>
        m.slice(1).join(' '),
      ),
    ).toEqual([
      `mintsAs0 mints token0 ${TOKEN_B}`,
      `mintsAs1 mints token1 ${TOKEN_B}`,
      `swapsAs0 swaps token0 ${TOKEN_B}`,
      `swapsAs1 swaps token1 ${TOKEN_B}`,
      `burnsAs0 burns token0 ${TOKEN_B}`,
      `burnsAs1 burns token1 ${TOKEN_B}`,
    ])
  })

  it('gives nothing when a set is missing from the answer', async () => {
    expect(await fetchTokenTransactions(testSource(fakeFetch(() => ({ data: { mintsAs0: [] } }))), TOKEN_A)).toBeUndefined()
  })
})

import { describe, expect, it, vi } from 'vitest'
import { getTokenList, DEFAULT_TOKEN_LOGO } from './getTokenList'
import {
  acceptListUpdate,
  addList,
  createListsReducer,
  disableList,
  enableList,
  fetchTokenList,
  initialListsState,
  removeList,
  updateListVersion,
} from './listsSlice'
import { combineLists } from './tokenMap'
import { getVersionUpgrade, VersionUpgrade, type TokenList } from './types'
import { uriToHttp } from './uriToHttp'
import { tokenListErrors } from './validate'

const G = ['https://g1.example', 'https://g2.example']
const A1 = '0x' + 'a1'.repeat(20)
const A2 = '0x' + 'b2'.repeat(20)

function list(version: [number, number, number], tokens: Partial<TokenList['tokens'][number]>[] = [{}], name = 'Some List'): TokenList {
  return {
    name,
    timestamp: '2024-01-01T00:00:00Z',
    version: { major: version[0], minor: version[1], patch: version[2] },
    tokens: tokens.map((t) => ({ chainId: 369, address: A1, decimals: 18, name: 'Alpha Coin', symbol: 'ALP', ...t })),
  }
}

describe('uriToHttp', () => {
  it.each([
    ['https://a.example/l.json', ['https://a.example/l.json']],
    ['http://a.example/l.json', ['https://a.example/l.json', 'http://a.example/l.json']],
    ['ipfs://QmHash', ['https://g1.example/ipfs/QmHash/', 'https://g2.example/ipfs/QmHash/']],
    ['ipfs:QmHash', ['https://g1.example/ipfs/QmHash/', 'https://g2.example/ipfs/QmHash/']],
    ['ipns://list.example', ['https://g1.example/ipns/list.example/', 'https://g2.example/ipns/list.example/']],
    ['ens://list.eth', []],
    ['ftp://a.example', []],
    ['no scheme', []],
  ])('%s', (uri, urls) => expect(uriToHttp(uri, G)).toEqual(urls))
})

describe('schema', () => {
  it('accepts a good list and collects every violation with its path', () => {
    expect(tokenListErrors(list([1, 0, 0]))).toBeUndefined()
    const bad = { ...list([1, 0, 0], [{ address: '0x12', decimals: 300 }]), extra: 1 }
    const errors = tokenListErrors(bad)!
    expect(errors.split('; ').length).toBeGreaterThanOrEqual(3)
    expect(errors).toContain('/tokens/0/address must match pattern')
    expect(errors).toContain('/tokens/0/decimals must be <= 255')
    expect(errors).toContain('must NOT have additional properties')
  })
  it.each([
    ['no tokens', { ...list([1, 0, 0]), tokens: [] }, '/tokens must NOT have fewer than 1 items'],
    ['long name', list([1, 0, 0], [{}], 'x'.repeat(31)), '/name must NOT have more than 30 characters'],
    ['negative version', list([-1, 0, 0]), '/version/major must be >= 0'],
    ['symbol with bad sign', list([1, 0, 0], [{ symbol: 'A#B' }]), '/tokens/0/symbol must match pattern "^[a-zA-Z0-9+\\-%/$.\\s]+$"; must match "else" schema'],
    ['chain id 0', list([1, 0, 0], [{ chainId: 0 }]), '/tokens/0/chainId must be >= 1; must match "else" schema'],
  ])('refuses %s', (_n, doc, errors) => expect(tokenListErrors(doc)).toBe(errors))
  it('aptos lists take free-form addresses', () => {
    expect(tokenListErrors({ ...list([1, 0, 0], [{ address: '0x1::coin::X', chainId: 0 }]), schema: 'aptos' })).toBeUndefined()
  })
})

function respond(body: unknown, status = 200) {
  return Promise.resolve(new Response(typeof body === 'string' ? body : JSON.stringify(body), { status }))
}

describe('getTokenList', () => {
  it('tries the next candidate after an error status and cleans the document', async () => {
    const doc = list([1, 0, 0], [{ logoURI: 'not a url' }, { address: A2, symbol: '  ' }, { address: A2, symbol: 'B', logoURI: 'https://l.example/b.png' }])
    const fetchFn = vi.fn().mockReturnValueOnce(respond({}, 404)).mockReturnValueOnce(respond(doc))
    const got = await getTokenList('http://lists.example/x.json', fetchFn)
    expect(fetchFn.mock.calls.map((c) => c[0])).toEqual(['https://lists.example/x.json', 'http://lists.example/x.json'])
    expect(got.tokens.map((t) => [t.symbol, t.logoURI])).toEqual([
      ['ALP', DEFAULT_TOKEN_LOGO],
      ['B', 'https://l.example/b.png'],
    ])
  })
  it.each([
    ['ens://x.eth', () => respond({}), 'Failed to fetch token list from all possible URLs'],
    ['https://x.example', () => Promise.reject(new TypeError('offline')), 'Failed to fetch token list from all possible URLs'],
    ['https://x.example', () => respond({ name: 'x' }), 'Token list failed validation: '],
    ['https://x.example', () => respond('<html>'), 'Token list failed validation: '],
  ])('%s fails', async (url, answer, text) => {
    await expect(getTokenList(url, answer as never)).rejects.toThrow(text)
  })
})

describe('version upgrade', () => {
  it.each([
    [[1, 0, 0], [2, 0, 0], VersionUpgrade.MAJOR],
    [[2, 0, 0], [1, 9, 9], VersionUpgrade.NONE],
    [[1, 1, 0], [1, 2, 0], VersionUpgrade.MINOR],
    [[1, 2, 0], [1, 1, 9], VersionUpgrade.NONE],
    [[1, 1, 1], [1, 1, 2], VersionUpgrade.PATCH],
    [[1, 1, 1], [1, 1, 1], VersionUpgrade.NONE],
  ])('%j → %j', (a, b, up) => {
    const v = (x: number[]) => ({ major: x[0], minor: x[1], patch: x[2] })
    expect(getVersionUpgrade(v(a), v(b))).toBe(up)
  })
})

describe('list state', () => {
  const U = 'https://own.example/list.json'
  const V = 'https://other.example/list.json'
  const reducer = createListsReducer(initialListsState([U], [U], []), [U], [U])
  const init = () => reducer(undefined, { type: 'init' })

  it('first fetch sets current; same version is ignored; a patch bump becomes a pending update', () => {
    let s = reducer(init(), fetchTokenList.pending({ url: U, requestId: 'r1' }))
    s = reducer(s, fetchTokenList.fulfilled({ url: U, requestId: 'r1', tokenList: list([1, 0, 0]) }))
    expect(s.byUrl[U].current?.version.major).toBe(1)
    const same = reducer(s, fetchTokenList.fulfilled({ url: U, requestId: 'r2', tokenList: list([1, 0, 0]) }))
    expect(same).toBe(s)
    s = reducer(s, fetchTokenList.fulfilled({ url: U, requestId: 'r2', tokenList: list([1, 0, 1]) }))
    expect(s.byUrl[U].pendingUpdate?.version.patch).toBe(1)
    s = reducer(s, acceptListUpdate(U))
    expect(s.byUrl[U]).toMatchObject({ pendingUpdate: null, current: { version: { patch: 1 } } })
    expect(() => reducer(s, acceptListUpdate(U))).toThrow('accept list update called without pending update')
  })

  it('a stale rejection changes nothing; the latest one records the error', () => {
    let s = reducer(init(), fetchTokenList.pending({ url: U, requestId: 'r1' }))
    s = reducer(s, fetchTokenList.pending({ url: U, requestId: 'r2' }))
    expect(reducer(s, fetchTokenList.rejected({ url: U, requestId: 'r1', errorMessage: 'x' }))).toBe(s)
    s = reducer(s, fetchTokenList.rejected({ url: U, requestId: 'r2', errorMessage: 'bad' }))
    expect(s.byUrl[U]).toEqual({ current: null, pendingUpdate: null, loadingRequestId: null, error: 'bad' })
  })

  it('add, enable, disable, remove', () => {
    let s = reducer(init(), addList(V))
    s = reducer(s, enableList(V))
    expect(s.activeListUrls).toEqual([U, V])
    s = reducer(s, disableList(U))
    expect(s.activeListUrls).toEqual([V])
    s = reducer(s, removeList(V))
    expect(s.byUrl[V]).toBeUndefined()
    expect(s.activeListUrls).toEqual([])
  })

  it('updateListVersion reconciles stored state with the built-in configuration', () => {
    const stored = {
      byUrl: { [V]: { current: null, pendingUpdate: null, loadingRequestId: null, error: null } },
      activeListUrls: [],
      lastInitializedDefaultListOfLists: [V],
    }
    const s = reducer(stored, updateListVersion())
    expect(Object.keys(s.byUrl)).toEqual([U])
    expect(s.activeListUrls).toEqual([U])
    const fresh = reducer({ byUrl: {}, activeListUrls: undefined }, updateListVersion())
    expect(fresh.byUrl[U]).toEqual({ current: null, pendingUpdate: null, loadingRequestId: null, error: null })
    expect(fresh.lastInitializedDefaultListOfLists).toEqual([U])
  })
})

describe('merging lists', () => {
  it('higher-priority lists win and the built-in list wins over all', () => {
    const own = list([1, 0, 0], [{ symbol: 'OWN' }, { address: A2, symbol: 'TWO' }])
    const other = list([1, 0, 0], [{ symbol: 'OTH' }, { address: '0xnot', symbol: 'BAD' }])
    const builtIn = list([1, 0, 0], [{ address: A2.toUpperCase().replace('0X', '0x'), symbol: 'BUILT' }])
    const lists = { own: { current: own }, other: { current: other } }
    const merged = combineLists(['other', 'own'], lists, ['own', 'other'], builtIn)[369]
    expect(
      Object.values(merged)
        .map((e) => e.token.symbol)
        .sort(),
    ).toEqual(['BUILT', 'OWN'])
    expect(Object.keys(merged).every((a) => /^0x[0-9a-fA-F]{40}$/.test(a))).toBe(true)
  })
})

describe('lists offered on a chain', async () => {
  const { isListOfferedOn, VELKOR_LIST_URL } = await import('./listUrls')
  it('the chain’s own lists and user-added ones', () => {
    expect(isListOfferedOn(VELKOR_LIST_URL, 369)).toBe(true)
    expect(isListOfferedOn(VELKOR_LIST_URL, 1)).toBe(false)
    expect(isListOfferedOn('https://mine.example/list.json', 369)).toBe(true)
  })
})

it('the precompiled validator matches the schema', async () => {
  const { generate, out } = require('../../scripts/token-list-validator.js')
  const { readFileSync } = await import('node:fs')
  expect(readFileSync(out, 'utf8')).toBe(await generate())
})

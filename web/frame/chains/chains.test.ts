import { afterEach, describe, expect, test, vi } from 'vitest'
import { ChainId } from './chainId'
import { getBlockExploreLink, getBlockExploreName } from './explorer'
import { CUSTOM_RPC_STORAGE_KEY, getCustomRpcFromStorage, getRpcUrlsForChain, PUBLIC_RPC_NODES } from './rpc'
import { chainIdFromShortName } from './shortNames'
import { isChainSupported } from './supported'
import { buildTokenTable, WNATIVE } from './tokens'
import { BASES_TO_TRACK_LIQUIDITY_FOR, PINNED_PAIRS } from './bases'
import { unwrappedToken } from './unwrappedToken'
import { nativeOnChain } from './native'
import { missingContractMessage, SMART_ROUTER_ADDRESSES } from './contracts'
import { pulsechain } from './chain'
import { deployment } from '../config/deployment'

describe('chain identifiers', () => {
  test.each([
    ['pulse', 369],
    ['PULSE', 369],
    ['Pulse', 369],
    ['eth', undefined],
    ['', undefined],
    [undefined, undefined],
  ])('short name %j → %j', (name, id) => {
    expect(chainIdFromShortName(name)).toBe(id)
  })

  test.each([
    [369, true],
    [1, false],
    [56, false],
    [137, false],
    [42161, false],
  ])('isChainSupported(%i) = %s', (id, supported) => {
    expect(isChainSupported(id)).toBe(supported)
  })
})

describe('explorer links', () => {
  const root = pulsechain.blockExplorers.default.url
  test.each([
    [100, 'countdown', 369, `${root}/block/countdown/100`],
    ['0xabc', 'transaction', 369, `${root}/tx/0xabc`],
    ['0xabc', 'token', 369, `${root}/token/0xabc`],
    [5, 'block', 369, `${root}/block/5`],
    ['0xabc', 'address', 369, `${root}/address/0xabc`],
    ['0xabc', 'anything', 369, `${root}/address/0xabc`],
    [undefined, 'transaction', 369, root],
    ['0xabc', 'transaction', 1, root],
  ])('%j as %s on %i', (data, type, chainId, link) => {
    expect(getBlockExploreLink(data as string, type, chainId)).toBe(link)
  })

  test('explorer name falls back to PulseScan', () => {
    expect(getBlockExploreName(1)).toBe('PulseScan')
    expect(getBlockExploreName()).toBe('PulseScan')
  })
})

describe('custom RPC endpoint', () => {
  afterEach(() => vi.unstubAllGlobals())
  const withStored = (value: string | null | Error) => {
    const getItem = () => {
      if (value instanceof Error) throw value
      return value
    }
    vi.stubGlobal('window', { localStorage: { getItem } })
  }

  test.each([
    ['"https://my.node"', 'https://my.node'],
    ['http://127.0.0.1:8545', 'http://127.0.0.1:8545'],
    ['"wss://my.node"', undefined],
    ['"ftp://x"', undefined],
    ['42', undefined],
    [null, undefined],
  ])('stored %j → %j', (stored, expected) => {
    withStored(stored)
    expect(getCustomRpcFromStorage(ChainId.ETHEREUM)).toBe(expected)
  })

  test('unreadable storage logs and gives nothing', () => {
    withStored(new Error('denied'))
    const log = vi.spyOn(console, 'error').mockImplementation(() => undefined)
    expect(getCustomRpcFromStorage()).toBeUndefined()
    expect(log).toHaveBeenCalledWith('Failed to read custom RPC from localStorage:', expect.any(Error))
    log.mockRestore()
  })

  test('a custom endpoint is tried before the two public entries', () => {
    const publicNodes = PUBLIC_RPC_NODES[ChainId.ETHEREUM]
    expect(publicNodes).toHaveLength(2)
    expect(publicNodes[0]).toBe(publicNodes[1])
    expect(getRpcUrlsForChain(369, 'https://mine')).toEqual(['https://mine', ...publicNodes])
    expect(getRpcUrlsForChain(369)).toEqual(publicNodes)
    expect(getRpcUrlsForChain(1)).toEqual([])
    expect(CUSTOM_RPC_STORAGE_KEY).toBe('custom_rpc_endpoint')
  })
})

describe('token tables', () => {
  const usdc = '0x15D38573d2feeb82e7ad5187aB8c1D52810B1f07'
  test('tokens without an address are left out; addresses are checksummed', () => {
    const table = buildTokenTable({ usdc: usdc.toLowerCase(), dtoken: null, dai: { address: null } })
    expect(Object.keys(table)).toEqual(['usdc'])
    expect(table.usdc).toMatchObject({ chainId: 369, address: usdc, symbol: 'USDC', decimals: 6, name: 'USD Coin from Ethereum' })
  })

  test('both setting forms give the same token', () => {
    expect(buildTokenTable({ usdc })).toEqual(buildTokenTable({ usdc: { address: usdc, symbol: 'USDC' } }))
  })

  test('a malformed address is refused', () => {
    expect(() => buildTokenTable({ usdc: '0x1234' })).toThrow()
  })

  test('bases skip tokens the deployment lacks and keep order', () => {
    const symbols = BASES_TO_TRACK_LIQUIDITY_FOR[ChainId.ETHEREUM].map((t) => t.symbol)
    expect(symbols.filter((s) => s !== 'DEX')).toEqual(['DAI', 'USDC', 'WPLS'])
    for (const pair of PINNED_PAIRS[ChainId.ETHEREUM]) expect(pair).toHaveLength(2)
  })

  test('unwrappedToken shows the wrapped native token as the native currency', () => {
    const wpls = WNATIVE[ChainId.ETHEREUM]!
    expect(unwrappedToken({ ...wpls, address: wpls.address.toLowerCase() })).toBe(nativeOnChain(ChainId.ETHEREUM))
    expect(nativeOnChain(ChainId.ETHEREUM)).toMatchObject({ symbol: 'PLS', name: 'Pulse', decimals: 18, wrapped: wpls })
    const other = { chainId: 369, address: usdc }
    expect(unwrappedToken(other)).toBe(other)
  })

  test('a contract the deployment lacks has no entry and a plain message', () => {
    const configured = deployment.contracts.smartRouter
    expect(SMART_ROUTER_ADDRESSES[ChainId.ETHEREUM]).toBe(configured ?? undefined)
    expect(missingContractMessage('smart router')).toBe('This deployment has no smart router contract configured yet.')
  })
})

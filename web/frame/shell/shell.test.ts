import { describe, expect, test } from 'vitest'
import { breakpointFlags } from '../ui/breakpoints/breakpointFlags'
import { queryChainFromSearch, resolveActiveChain } from '../chains/active/resolveActiveChain'
import { appendVisit, dropOnBack } from './history/historyList'
import { getActiveMenuItem, getActiveSubMenuItem } from './menu/activeMenuItem'
import { DESKTOP_LINKS, MOBILE_LINKS } from './menu/menuConfig'
import { nextBarVisibility } from './menu/scrollVisibility'
import { shortenAddress } from './menu/shortenAddress'
import { documentTitle, getPageMeta } from './meta/pageMeta'
import { propsKey } from '../ui/modal/propsKey'
import { kebabCase, pushToast } from '../ui/toast/toastList'
import { tagManagerLoader } from './AfterInteractiveScripts'
import { errorStatusCode } from '../errors/NotFound'

describe('page metadata', () => {
  test.each([
    ['/', 'Swap | Velkor'],
    ['/swap', 'Swap | Velkor'],
    ['/swap/anything', 'Swap | Velkor'],
    ['/add/v1', 'Add Pool | Velkor'],
    ['/add/v2', 'Add Pool | Velkor'],
    ['/remove/v1', 'Remove Pool | Velkor'],
    ['/pool', 'Pool | Velkor'],
    ['/pool/v2', 'Velkor'],
    ['/find', 'Import Pool | Velkor'],
    ['/find/v1', 'Velkor'],
    ['/info', 'Overview - Info | Velkor'],
    ['/info/pairs', 'Pair - Info | Velkor'],
    ['/info/[chainName]', 'Velkor'],
    ['/word', 'Velkor'],
  ])('%s → %s', (path, title) => {
    expect(documentTitle(path)).toBe(title)
  })

  test('info rows carry their own description, the others the default', () => {
    expect(getPageMeta('/info/pairs')?.description).toBe('View statistics for Velkor.')
    expect(getPageMeta('/add')?.description).toBe('Trade, earn, and own crypto on the all-in-one Velkor')
    expect(getPageMeta('/burn')).toBeNull()
  })
})

describe('active chain', () => {
  test.each([
    ['?chain=PULSE', 369],
    ['?chain=pulse&chainId=1', 369],
    ['?chainId=369', 369],
    ['?chainId=1', 0],
    ['?chain=eth', 0],
    ['?chainId=abc', 0],
    ['', 0],
  ])('address query %j gives query chain %i', (search, id) => {
    expect(queryChainFromSearch(search)).toBe(id)
  })

  const base = { sessionChainId: 0, routerChainName: undefined, queryChainId: 0, walletChainId: undefined }
  test.each([
    ['defaults to 369', base, 369, undefined, true],
    ['session choice counts', { ...base, sessionChainId: 369 }, 369, 369, true],
    ['unlisted short name is ignored', { ...base, routerChainName: 'eth' }, 369, undefined, true],
    ['wallet on chain 1 is unsupported', { ...base, walletChainId: 1 }, 369, undefined, false],
    ['wallet on 369', { ...base, walletChainId: 369 }, 369, undefined, true],
    ['capital short name', { ...base, routerChainName: 'PULSE' }, 369, 369, true],
  ])('%s', (_name, input, chainId, candidate, walletSupported) => {
    const result = resolveActiveChain(input)
    expect(result).toEqual({ chainId, candidate, isWalletChainSupported: walletSupported })
  })
})

describe('menu', () => {
  test('desktop links in order', () => {
    expect(DESKTOP_LINKS.map((l) => [l.label, l.href])).toEqual([
      ['Swap', '/swap'],
      ['Liquidity', '/pool'],
      ['Earn', '/earn'],
      ['Burn', '/burn'],
      ['Launch', '/launch'],
      ['Info', '/info'],
      ['Word', '/word'],
    ])
    expect(MOBILE_LINKS[0].items?.map((l) => l.label)).toEqual(['Swap', 'Liquidity', 'Earn', 'Launch', 'Info'])
  })

  test.each([
    ['/swap', '/swap'],
    ['/pool/v2', '/pool'],
    ['/info/pairs', '/info'],
    ['/', undefined],
    ['/find', undefined],
  ])('active item of %s is %s', (path, href) => {
    expect(getActiveMenuItem(path, DESKTOP_LINKS)?.href).toBe(href)
  })

  test('the active sub-item is the longest matching href', () => {
    const item = {
      label: 'Info',
      href: '/info',
      items: [
        { label: 'a', href: '/info' },
        { label: 'b', href: '/info/pairs' },
      ],
    }
    expect(getActiveSubMenuItem(item, '/info/pairs/x')?.label).toBe('b')
    expect(getActiveSubMenuItem(item, '/info/tokens')?.label).toBe('a')
    expect(getActiveSubMenuItem(item, '/swap')).toBeUndefined()
  })

  test.each([
    ['scroll down past the bar hides', true, 0, 100, false, false],
    ['scroll down within the bar keeps', true, 0, 40, false, true],
    ['scroll up shows', false, 300, 250, false, true],
    ['bottom of page keeps hidden', false, 300, 250, true, false],
    ['bottom of page keeps shown', true, 100, 300, true, true],
  ])('%s', (_name, visible, prev, cur, atBottom, expected) => {
    expect(nextBarVisibility(visible, prev, cur, 56, atBottom)).toBe(expected)
  })

  test('account text is the first two characters, "..." and the last four', () => {
    expect(shortenAddress('0x15D38573d2feeb82e7ad5187aB8c1D52810B1f07')).toBe('0x...1f07')
  })
})

describe('breakpoints', () => {
  test.each([
    [369, 'isXs', 'isMobile'],
    [370, 'isSm', 'isMobile'],
    [575, 'isSm', 'isMobile'],
    [576, 'isMd', 'isTablet'],
    [851, 'isMd', 'isTablet'],
    [852, 'isLg', 'isTablet'],
    [968, 'isXl', 'isDesktop'],
    [1079, 'isXl', 'isDesktop'],
    [1080, 'isXxl', 'isDesktop'],
  ])('width %i is %s and %s', (width, flag, group) => {
    const flags = breakpointFlags(width) as unknown as Record<string, boolean>
    expect(
      Object.entries(flags)
        .filter(([, v]) => v)
        .map(([k]) => k)
        .sort(),
    ).toEqual([flag, group].sort())
  })
})

describe('toasts', () => {
  test('the same title twice leaves one toast, at the top', () => {
    let list = pushToast([], 'Failed', 'first', 'danger')
    list = pushToast(list, 'Other', undefined, 'info')
    list = pushToast(list, 'Failed', 'second', 'danger')
    expect(list.map((t) => [t.id, t.description])).toEqual([
      ['failed', 'second'],
      ['other', undefined],
    ])
  })

  test.each([
    ['Transaction Submitted', 'transaction-submitted'],
    ['approveToken', 'approve-token'],
    ['  Error!  ', 'error'],
  ])('id of %j is %j', (title, id) => {
    expect(kebabCase(title)).toBe(id)
  })
})

describe('dialogs and history', () => {
  test('dialog properties compare by JSON text, big integers included', () => {
    expect(propsKey({ amount: 10n })).toBe('{"amount":"#bigint.10"}')
    expect(propsKey({ amount: 10n })).not.toBe(propsKey({ amount: 11n }))
    const circular: Record<string, unknown> = {}
    circular.self = circular
    expect(propsKey(circular)).not.toBe(propsKey(circular))
  })

  test('back drops the last two visits', () => {
    const visited = appendVisit(appendVisit(['/'], '/swap'), '/pool')
    expect(visited).toEqual(['/', '/swap', '/pool'])
    expect(dropOnBack(visited)).toEqual(['/'])
    expect(dropOnBack(['/'])).toEqual([])
  })
})

describe('tag-manager loader', () => {
  test('a well-formed container id gives the loader', () => {
    expect(tagManagerLoader('GTM-AB12CD3', 'https://tags.example')).toContain("'dataLayer','GTM-AB12CD3'")
  })
  test.each([
    ["GTM-AB12CD3');alert(1);//", 'https://tags.example'],
    ['GTM-ab12cd3', 'https://tags.example'],
    ['GTM-AB12CD3', "https://x'y"],
  ])('malformed settings %j %j give no script', (id, origin) => {
    expect(tagManagerLoader(id, origin)).toBeNull()
  })
})

describe('error page status', () => {
  test.each([
    [{ statusCode: 500 }, { statusCode: 400 }, 500],
    [undefined, { statusCode: 400 }, 400],
    [null, null, 404],
  ])('response %j, error %j → %i', (res, err, code) => {
    expect(errorStatusCode(res, err)).toBe(code)
  })
})

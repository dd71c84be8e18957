import { beforeAll, describe, expect, test } from 'vitest'
import { Native, RouteType } from '../../exchange'
import { computeAllRoutes } from '../search/computeAllRoutes'
import { TA, TB, TC, TD, WPLS, useTestRouting, v2, v3 } from './fixtures'

beforeAll(() => {
  useTestRouting()
})

const symbols = (route: { path: { symbol?: string }[] }) => route.path.map((c) => c.symbol).join('>')

describe('computeAllRoutes', () => {
  const ab = v2(TA, TB)
  const ac = v2(TA, TC)
  const cb = v3(TC, TB)
  const cd = v2(TC, TD)
  const db = v2(TD, TB)
  const cw = v2(TC, WPLS)

  test('direct, two- and three-hop routes in pool order; a route ends at the first pool reaching the output', () => {
    const routes = computeAllRoutes(TA, TB, [ab, ac, cb, cd, db])
    expect(routes.map(symbols)).toEqual(['TA>TB', 'TA>TC>TB', 'TA>TC>TD>TB'])
    expect(routes.map((r) => r.type)).toEqual([RouteType.V2, RouteType.MIXED, RouteType.V2])
  })

  test('maxHops bounds the length', () => {
    expect(computeAllRoutes(TA, TB, [ab, ac, cb, cd, db], 2).map(symbols)).toEqual(['TA>TB', 'TA>TC>TB'])
    expect(computeAllRoutes(TA, TB, [ac, cd, db], 2)).toEqual([])
  })

  test('no pool is used twice in a route, pools unrelated to the path are ignored', () => {
    const routes = computeAllRoutes(TA, TB, [ac, cw, ab])
    expect(routes.map(symbols)).toEqual(['TA>TB'])
  })

  test('several pools of one pair give several routes; a native input starts from the wrapped token', () => {
    const w1 = v3(WPLS, TB, 500)
    const w2 = v3(WPLS, TB, 2500)
    const routes = computeAllRoutes(Native.onChain(369), TB, [w1, w2])
    expect(routes).toHaveLength(2)
    expect(routes[0].path[0].equals(WPLS)).toBe(true)
    expect(routes.map((r) => r.type)).toEqual([RouteType.V3, RouteType.V3])
  })
})

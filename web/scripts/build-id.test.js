import { describe, expect, test } from 'vitest'
import { buildId, randomBuildId } from './build-id'

describe('build id', () => {
  test('random ids are 21 letters and digits and differ', () => {
    const ids = new Set(Array.from({ length: 50 }, () => randomBuildId()))
    expect(ids.size).toBe(50)
    for (const id of ids) expect(id).toMatch(/^[A-Za-z0-9]{21}$/)
  })

  test('bytes above the fair range are skipped, even when a whole batch is', () => {
    let call = 0
    const bytes = (n) => Buffer.alloc(n, call++ === 0 ? 255 : 0)
    expect(randomBuildId(21, bytes)).toBe('A'.repeat(21))
  })

  test.each([
    [{}, /^[A-Za-z0-9]{21}$/],
    [{ VELKOR_BUILD_ID: 'Yi8PGq1StCvEO84Cebj4p' }, /^Yi8PGq1StCvEO84Cebj4p$/],
  ])('env %j', (env, id) => {
    expect(buildId(env)).toMatch(id)
  })

  test.each(['short', 'Yi8PGq1StCvEO84Ceb_4p', '../../../etc/passwdxx'])('a fixed id %j of the wrong form is refused', (id) => {
    expect(() => buildId({ VELKOR_BUILD_ID: id })).toThrow(/21 letters and digits/)
  })
})

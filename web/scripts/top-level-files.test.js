import { describe, expect, test } from 'vitest'
import { manifestJson, siteVerificationFile, walletConnectVerification } from './top-level-files'

describe('deployment top-level files', () => {
  test('manifest: two-space JSON with the fields in order', () => {
    const text = manifestJson({ publicUrl: 'https://velkor.example' })
    expect(text.split('\n')[1]).toBe('  "short_name": "Velkor",')
    expect(JSON.parse(text).homepage_url).toBe('https://velkor.example')
    expect(text.endsWith('}')).toBe(true)
  })

  test.each(['http://velkor.example', 'javascript:alert(1)', 'not a url', undefined])('manifest refuses public address %j', (url) => {
    expect(() => manifestJson({ publicUrl: url })).toThrow(/site.publicUrl/)
  })

  test('verification page is named after its code and holds 54 bytes', () => {
    const page = siteVerificationFile('0123456789abcdef')
    expect(page.name).toBe('google0123456789abcdef.html')
    expect(page.content).toBe('google-site-verification: google0123456789abcdef.html\n')
    expect(Buffer.byteLength(page.content)).toBe(54)
  })

  test.each(['0123456789ABCDEF', '0123', '../../etc/passwd', '0123456789abcdef0'])('verification code %j is refused', (code) => {
    expect(() => siteVerificationFile(code)).toThrow(new Error(`site.googleSiteVerification must be 16 lower-case hex digits, got ${JSON.stringify(code)}`))
  })

  test('wallet-connection record: 101 bytes, no line end', () => {
    const record = `12345678-9abc-4def-8123-456789abcdef=${'ab'.repeat(32)}`
    expect(walletConnectVerification(record)).toHaveLength(101)
  })

  test.each([`12345678-9abc-4def-8123-456789abcdef=${'ab'.repeat(32)}\n`, 'x=y', null])('record %j is refused', (record) => {
    expect(() => walletConnectVerification(record)).toThrow(
      new Error('site.walletConnectVerification must be a lower-case UUID, "=" and 64 lower-case hex digits'),
    )
  })
})

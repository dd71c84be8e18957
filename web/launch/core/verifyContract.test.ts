import { describe, expect, test, vi } from 'vitest'
import { LAUNCH_TOKEN_SOURCE } from '../contract/generated/launchToken'
import { normalizeSubmittedSource, verificationBody, verificationUrl, verifyContractOnScanner } from './verifyContract'

const address = '0x' + 'cd'.repeat(20)

test('the body states the settings the bytecode was compiled with', () => {
  expect(verificationBody('contract A {}', 'abcd')).toEqual({
    autodetect_constructor_args: false,
    compiler_version: 'v0.8.27+commit.40a35a09',
    constructor_args: 'abcd',
    evm_version: 'london',
    is_optimization_enabled: true,
    is_yul_contract: false,
    optimization_runs: 200,
    source_code: 'contract A {}',
  })
  expect(verificationBody('contract A {}', '').autodetect_constructor_args).toBe(true)
})

test('the submitted source loses trailing white space per line and around the whole', () => {
  expect(normalizeSubmittedSource('\n  a  \r\nb\t\n\n')).toBe('a\nb')
  // The shipped source is already in that form: its metadata hash commits to the exact text.
  expect(normalizeSubmittedSource(LAUNCH_TOKEN_SOURCE)).toBe(LAUNCH_TOKEN_SOURCE)
})

test('the endpoint sits under the explorer API root', () => {
  const path = `/v2/smart-contracts/${address}/verification/via/flattened-code`
  expect(verificationUrl('https://api.scan.example/api', address)).toBe(`https://api.scan.example/api${path}`)
  expect(verificationUrl('http://127.0.0.1:9/api/', address)).toBe(`http://127.0.0.1:9/api${path}`)
})

describe('verifyContractOnScanner', () => {
  const answer = (status: number) => vi.fn(async () => new Response('{"message":"x"}', { status }))

  test('posts JSON and reports an accepted submission', async () => {
    const fetchImpl = answer(200)
    expect(await verifyContractOnScanner('http://x/api', address, 'src', 'ab', fetchImpl)).toBe(true)
    const [url, init] = fetchImpl.mock.calls[0] as unknown as [string, RequestInit]
    expect(url).toBe(verificationUrl('http://x/api', address))
    expect(init.method).toBe('POST')
    expect(JSON.parse(init.body as string)).toEqual(verificationBody('src', 'ab'))
  })

  test.each([199, 300, 422, 500])('status %i is a failed submission', async (status) => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {})
    expect(await verifyContractOnScanner('http://x/api', address, 'src', 'ab', answer(status))).toBe(false)
    error.mockRestore()
  })

  test('a network failure is a failed submission, not an exception', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {})
    const fetchImpl = vi.fn(async () => {
      throw new TypeError('Failed to fetch')
    })
    expect(await verifyContractOnScanner('http://x/api', address, 'src', 'ab', fetchImpl)).toBe(false)
    error.mockRestore()
  })
})

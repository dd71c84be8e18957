import { decodeFunctionData, encodeAbiParameters, encodePacked, keccak256, parseAbi, toHex } from 'viem'
import { privateKeyToAccount } from 'viem/accounts'
import { describe, expect, test, vi } from 'vitest'
import { CurrencyAmount, type Currency } from '../../exchange'
import { pairFromReserves } from '../../shared/liquidity'
import { NATIVE, TOKEN_A, TOKEN_B, whole } from '../../shared/liquidity-forms/core/fixtures'
import { enableRemoval } from './enableRemoval'
import { permitTypedData } from './permitMessage'
import { chooseRemoveAuthorisation, classicRemoveCandidates, type RemovePermit } from './removeMethods'
import { splitSignature } from './splitSignature'

const R = 'ab'.repeat(32)
const S = 'cd'.repeat(32)
const ACCOUNT = '0x00000000000000000000000000000000000000A1'

describe('splitSignature', () => {
  test.each([
    ['v of 27 kept', `0x${R}${S}1b`, 27],
    ['v of 28 kept', `0x${R}${S}1c`, 28],
    ['recovery id 0 raised', `0x${R}${S}00`, 27],
    ['recovery id 1 raised', `0x${R}${S}01`, 28],
    ['no 0x prefix', `${R}${S}1c`, 28],
  ])('%s', (_, signature, v) => {
    expect(splitSignature(signature)).toEqual({ r: `0x${R}`, s: `0x${S}`, v })
  })

  test.each([
    ['v of 2', `0x${R}${S}02`, 'Invalid signature v value'],
    ['v of 26', `0x${R}${S}1a`, 'Invalid signature v value'],
    ['64 bytes', `0x${R}${S}`, 'Invalid signature length'],
    ['66 bytes', `0x${R}${S}1b00`, 'Invalid signature length'],
    ['empty', '0x', 'Invalid signature length'],
    ['not hex', `0x${R}${S}zz`, 'Invalid signature length'],
  ])('%s is refused', (_, signature, message) => {
    expect(() => splitSignature(signature)).toThrow(message)
  })
})

describe('which authorisation a removal uses', () => {
  test.each([
    ['v2', true, true, 'approval'],
    ['v2', true, false, 'approval'],
    ['v2', false, true, 'signature'],
    ['v2', false, false, undefined],
    ['v1', true, true, 'signature'],
    ['v1', true, false, 'approval'],
    ['v1', false, true, 'signature'],
    ['v1', false, false, undefined],
  ] as const)('%s approved=%s signed=%s → %s', (kind, approved, signed, want) => {
    expect(chooseRemoveAuthorisation(kind, approved, signed)).toBe(want)
  })
})

// Written out apart from the code's own list, so a wrong parameter list changes the selector and fails here.
const ROUTER = parseAbi([
  'function removeLiquidity(address,address,uint256,uint256,uint256,address,uint256)',
  'function removeLiquidityETH(address,uint256,uint256,uint256,address,uint256)',
  'function removeLiquidityETHSupportingFeeOnTransferTokens(address,uint256,uint256,uint256,address,uint256)',
  'function removeLiquidityWithPermit(address,address,uint256,uint256,uint256,address,uint256,bool,uint8,bytes32,bytes32)',
  'function removeLiquidityETHWithPermit(address,uint256,uint256,uint256,address,uint256,bool,uint8,bytes32,bytes32)',
  'function removeLiquidityETHWithPermitSupportingFeeOnTransferTokens(address,uint256,uint256,uint256,address,uint256,bool,uint8,bytes32,bytes32)',
])

describe('classic removal candidates', () => {
  const lp = pairFromReserves(TOKEN_A, TOKEN_B, [10n ** 21n, 10n ** 21n]).liquidityToken
  const liquidity = CurrencyAmount.fromRawAmount(lp, 7n * 10n ** 18n)
  const permit: RemovePermit = { v: 28, r: `0x${R}`, s: `0x${S}`, deadline: 900n }
  const tail = [false, 28, `0x${R}`, `0x${S}`]
  // 10 and 4 whole units at 100 basis points: minimums 9.9 and 3.96
  const [minTen, minFour] = [99n * 10n ** 17n, 396n * 10n ** 16n]
  const tokens = [whole(TOKEN_A, 10n), whole(TOKEN_B, 4n)] as const
  const withNative = [whole(NATIVE as Currency, 10n), whole(TOKEN_B, 4n)] as const
  const ethHead = [TOKEN_B.address, liquidity.quotient, minFour, minTen, ACCOUNT]

  test.each([
    ['v2', 'approval', tokens, [['removeLiquidity', [TOKEN_A.address, TOKEN_B.address, liquidity.quotient, minTen, minFour, ACCOUNT, 500n]]]],
    [
      'v1',
      'signature',
      tokens,
      [['removeLiquidityWithPermit', [TOKEN_A.address, TOKEN_B.address, liquidity.quotient, minTen, minFour, ACCOUNT, 900n, ...tail]]],
    ],
    [
      'v2',
      'approval',
      withNative,
      [
        ['removeLiquidityETH', [...ethHead, 500n]],
        ['removeLiquidityETHSupportingFeeOnTransferTokens', [...ethHead, 500n]],
      ],
    ],
    [
      'v2',
      'signature',
      withNative,
      [
        ['removeLiquidityETHWithPermit', [...ethHead, 900n, ...tail]],
        ['removeLiquidityETHWithPermitSupportingFeeOnTransferTokens', [...ethHead, 900n, ...tail]],
      ],
    ],
    ['v1', 'approval', withNative, [['removeLiquidityETH', [...ethHead, 500n]]]],
    ['v1', 'signature', withNative, [['removeLiquidityETHWithPermit', [...ethHead, 900n, ...tail]]]],
  ] as const)('%s by %s', (kind, authorisation, [amountA, amountB], want) => {
    const candidates = classicRemoveCandidates({
      kind,
      authorisation,
      liquidity,
      amountA,
      amountB,
      slippageBps: 100,
      recipient: ACCOUNT,
      deadline: 500n,
      permit,
    })
    const decoded = candidates.map((c) => decodeFunctionData({ abi: ROUTER, data: c.calldata }))
    expect(decoded.map((d) => [d.functionName, d.args])).toEqual(want)
    expect(candidates.map((c) => c.method)).toEqual(want.map(([method]) => method))
  })

  test('a signed removal without a permit is refused rather than sent unauthorised', () => {
    expect(() =>
      classicRemoveCandidates({
        kind: 'v2',
        authorisation: 'signature',
        liquidity,
        amountA: tokens[0],
        amountB: tokens[1],
        slippageBps: 0,
        recipient: ACCOUNT,
        deadline: 1n,
      }),
    ).toThrow()
  })
})

describe('the permit message', () => {
  // The digest the pair contract verifies, computed the contract's way.
  function pairDigest(name: string, pair: `0x${string}`, owner: `0x${string}`, spender: `0x${string}`, value: bigint, nonce: bigint, deadline: bigint) {
    const domainType = keccak256(toHex('EIP712Domain(string name,string version,uint256 chainId,address verifyingContract)'))
    const separator = keccak256(
      encodeAbiParameters(
        [{ type: 'bytes32' }, { type: 'bytes32' }, { type: 'bytes32' }, { type: 'uint256' }, { type: 'address' }],
        [domainType, keccak256(toHex(name)), keccak256(toHex('1')), 369n, pair],
      ),
    )
    const permitType = keccak256(toHex('Permit(address owner,address spender,uint256 value,uint256 nonce,uint256 deadline)'))
    const struct = keccak256(
      encodeAbiParameters(
        [{ type: 'bytes32' }, { type: 'address' }, { type: 'address' }, { type: 'uint256' }, { type: 'uint256' }, { type: 'uint256' }],
        [permitType, owner, spender, value, nonce, deadline],
      ),
    )
    return keccak256(encodePacked(['bytes2', 'bytes32', 'bytes32'], ['0x1901', separator, struct]))
  }

  test.each([
    ['v2', false, 'Velkor LP'],
    ['v1', true, 'vlkr LP'],
  ] as const)('a %s permit signs the digest its pair verifies, under the name %s', async (_, isV1, name) => {
    const signer = privateKeyToAccount(`0x${'11'.repeat(32)}`)
    const lpToken = pairFromReserves(TOKEN_A, TOKEN_B, [1n, 1n], isV1 ? 'v1' : 'v2').liquidityToken
    const spender = '0x00000000000000000000000000000000000000b2'
    const typed = permitTypedData({ lpToken, chainId: 369, owner: signer.address, spender, value: 123n, nonce: 4n, deadline: 99n })
    expect(typed.domain.name).toBe(name)
    const signature = await signer.signTypedData(typed)
    const digest = pairDigest(name, lpToken.address as `0x${string}`, signer.address, spender, 123n, 4n, 99n)
    expect(await signer.sign({ hash: digest })).toBe(signature)
  })
})

describe('enabling a removal', () => {
  const signature = `0x${R}${S}1c`
  const rejected = Object.assign(new Error('User rejected the request.'), { code: 4001 })

  function run(overrides: Partial<Parameters<typeof enableRemoval>[0]> = {}) {
    const deps = {
      ready: true,
      deadline: 700n,
      liquidity: 55n,
      readNonce: vi.fn(async () => 3n),
      sign: vi.fn(async () => signature),
      approve: vi.fn(async () => undefined),
      toastError: vi.fn(),
      ...overrides,
    }
    return { deps, result: enableRemoval(deps) }
  }

  test('a signature is split and kept with its deadline and amount; no approval is sent', async () => {
    const { deps, result } = run()
    expect(await result).toEqual({ r: `0x${R}`, s: `0x${S}`, v: 28, deadline: 700n, value: 55n })
    expect(deps.sign).toHaveBeenCalledWith(3n, 700n)
    expect(deps.approve).not.toHaveBeenCalled()
  })

  test.each([
    ['a user rejection is silent and changes nothing', async () => Promise.reject(rejected), false],
    ['a wallet fault falls back to an approval', async () => Promise.reject(new Error('Internal JSON-RPC error.')), true],
    ['a malformed signature falls back to an approval', async () => '0x1234', true],
  ])('%s', async (_, sign, approves) => {
    const { deps, result } = run({ sign: vi.fn(sign) })
    expect(await result).toBeUndefined()
    expect(deps.approve).toHaveBeenCalledTimes(approves ? 1 : 0)
    expect(deps.toastError).not.toHaveBeenCalled()
  })

  test('without an amount the user is told and nothing is asked of the wallet; without the signer or a deadline it fails', async () => {
    const { deps, result } = run({ liquidity: 0n })
    expect(await result).toBeUndefined()
    expect(deps.toastError).toHaveBeenCalledWith('Error', 'Missing liquidity amount')
    expect(deps.sign).not.toHaveBeenCalled()
    await expect(run({ ready: false }).result).rejects.toThrow('missing dependencies')
    await expect(run({ deadline: undefined }).result).rejects.toThrow('missing dependencies')
  })
})

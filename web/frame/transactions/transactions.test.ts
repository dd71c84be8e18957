import { describe, expect, it, vi } from 'vitest'
import { parseAbi } from 'viem'
import { resetUserState } from '../state/global'
import {
  addTransaction,
  checkedTransaction,
  finalizeTransaction,
  hasPendingApproval,
  pendingSummary,
  RECENT_MS,
  responseHash,
  sortedRecentTransactions,
  transactionsOfAccount,
  transactionsSlice,
} from '../state/transactions'
import { addSerializedPair, effectiveStakedOnly, removeSerializedPair, userSlice } from '../state/user'
import { parseBytes32Text } from '../tokens/bytes32'
import { approvalStateOf, ApprovalState, approveAmount, MAX_UINT256 } from './approvalState'
import { getViemErrorMessage, isUserRejected } from './errors'
import { calculateGasMargin } from './gas'
import { isNotFoundYet, withNotFoundRetries } from './receiptWatch'
import { sendWithGasMargin } from './useCallWithGasPrice'

const reduce = transactionsSlice.reducer
const ME = '0x' + '1'.repeat(40)
const H = (n: number) => '0x' + n.toString(16).padStart(64, '0')

describe('approval state', () => {
  it.each([
    ['native', { isNative: true, amount: 5n, allowance: 0n, pendingApproval: false }, ApprovalState.APPROVED],
    ['allowance equal to the amount', { amount: 5n, allowance: 5n, pendingApproval: false }, ApprovalState.APPROVED],
    ['one unit less', { amount: 5n, allowance: 4n, pendingApproval: false }, ApprovalState.NOT_APPROVED],
    ['one unit less, approval pending', { amount: 5n, allowance: 4n, pendingApproval: true }, ApprovalState.PENDING],
    ['enough, approval pending', { amount: 5n, allowance: 9n, pendingApproval: true }, ApprovalState.APPROVED],
    ['allowance unknown', { amount: 5n, allowance: undefined, pendingApproval: false }, ApprovalState.UNKNOWN],
    ['amount unknown', { amount: undefined, allowance: 1n, pendingApproval: false }, ApprovalState.UNKNOWN],
  ])('%s', (_n, input, state) => expect(approvalStateOf(input)).toBe(state))

  it('approves exact amounts whenever one is known', () => {
    expect(approveAmount(7n, 5n, 3n)).toBe(7n)
    expect(approveAmount(undefined, 5n, 3n)).toBe(5n)
    expect(approveAmount(undefined, undefined, 3n)).toBe(3n)
    expect(approveAmount()).toBe(MAX_UINT256)
    expect(approveAmount(0n, 5n)).toBe(0n)
  })

  it('gas margin is +10 % in integer arithmetic', () => {
    expect(calculateGasMargin(100000n)).toBe(110000n)
    expect(calculateGasMargin(7n)).toBe(7n)
    expect(calculateGasMargin(100n, 500n)).toBe(105n)
  })
})

describe('sending a contract call', () => {
  const abi = parseAbi(['function approve(address spender, uint256 amount) returns (bool)'])
  const contract = { address: ('0x' + '2'.repeat(40)) as `0x${string}`, abi }
  it('estimates, adds the margin and leaves the gas price to the wallet', async () => {
    const estimateContractGas = vi.fn(async () => 50000n)
    const writeContract = vi.fn(async () => H(1) as `0x${string}`)
    const { hash } = await sendWithGasMargin({ estimateContractGas } as never, { writeContract } as never, ME as `0x${string}`, contract, 'approve', [ME, 1n])
    expect(hash).toBe(H(1))
    const sent = (writeContract.mock.calls[0] as unknown[])[0] as Record<string, unknown>
    expect(sent.gas).toBe(55000n)
    expect(sent.value).toBe(0n)
    expect(sent.gasPrice).toBeUndefined()
    expect((estimateContractGas.mock.calls[0] as unknown[])[0]).toMatchObject({ value: 0n, account: ME })
  })
  it('takes a given gas and refuses without contract or wallet', async () => {
    const estimateContractGas = vi.fn()
    const writeContract = vi.fn(async () => H(2) as `0x${string}`)
    await sendWithGasMargin({ estimateContractGas } as never, { writeContract } as never, ME as `0x${string}`, contract, 'approve', [ME, 1n], { gas: 1000n })
    expect(estimateContractGas).not.toHaveBeenCalled()
    expect(((writeContract.mock.calls[0] as unknown[])[0] as { gas: bigint }).gas).toBe(1100n)
    await expect(sendWithGasMargin({} as never, { writeContract } as never, ME as `0x${string}`, null, 'approve')).rejects.toThrow('No valid contract')
    await expect(sendWithGasMargin({} as never, undefined, ME as `0x${string}`, contract, 'approve')).rejects.toThrow('No valid wallet connect')
  })
  it('estimates and sends the same call: contract, function and arguments as given', async () => {
    const estimateContractGas = vi.fn(async () => 1000n)
    const writeContract = vi.fn(async () => H(3) as `0x${string}`)
    const spender = '0x' + '3'.repeat(40)
    await sendWithGasMargin({ estimateContractGas } as never, { writeContract } as never, ME as `0x${string}`, contract, 'approve', [spender, 7n])
    const call = { address: contract.address, abi, functionName: 'approve', args: [spender, 7n] }
    expect((estimateContractGas.mock.calls[0] as unknown[])[0]).toMatchObject(call)
    expect((writeContract.mock.calls[0] as unknown[])[0]).toMatchObject({ ...call, gas: 1100n })
  })
})

describe('transactions slice', () => {
  const add = (s: ReturnType<typeof reduce> | undefined, chainId: number, hash: string, extra = {}) =>
    reduce(s, addTransaction({ chainId, hash, from: ME, addedTime: Date.now(), ...extra }))

  it('adds, refuses duplicates, keeps the highest checked block, finalizes', () => {
    let s = add(undefined, 369, H(1))
    expect(() => add(s, 369, H(1))).toThrow('Attempted to add existing transaction.')
    s = reduce(s, checkedTransaction({ chainId: 369, hash: H(1), blockNumber: 10 }))
    s = reduce(s, checkedTransaction({ chainId: 369, hash: H(1), blockNumber: 5 }))
    expect(s[369][H(1)].lastCheckedBlockNumber).toBe(10)
    const receipt = { blockHash: H(9), blockNumber: 11, from: ME, status: 1, transactionHash: H(1), transactionIndex: 0 }
    s = reduce(s, finalizeTransaction({ chainId: 369, hash: H(1), receipt }))
    expect(s[369][H(1)].receipt).toEqual(receipt)
    expect(s[369][H(1)].confirmedTime).toBeTypeOf('number')
  })

  it('logout clears only the given chain', () => {
    let s = add(undefined, 369, H(1))
    s = add(s, 1, H(2))
    s = reduce(s, resetUserState({ chainId: 369 }))
    expect(s[369]).toEqual({})
    expect(Object.keys(s[1])).toEqual([H(2)])
  })

  it('records older than 24 h leave the pending count and stop blocking approvals', () => {
    const now = 1_000_000_000
    const approval = { tokenAddress: '0xToken', spender: '0xSpender', amount: '1' }
    const old = { hash: H(1), from: ME, addedTime: now - RECENT_MS - 1, approval }
    const fresh = { hash: H(2), from: ME, addedTime: now - RECENT_MS + 1 }
    const state = { 369: { [H(1)]: old, [H(2)]: fresh } }
    expect(pendingSummary(state, now)).toEqual({ hasPendingTransactions: true, pendingNumber: 1 })
    expect(hasPendingApproval(state[369], '0xtoken', '0xSPENDER', now)).toBe(false)
    expect(hasPendingApproval(state[369], '0xtoken', '0xSPENDER', now - 2)).toBe(true)
    expect(sortedRecentTransactions(state, now)).toEqual({ 369: [fresh] })
  })

  it('filters by account ignoring case', () => {
    const s = add(undefined, 369, H(1))
    expect(Object.keys(transactionsOfAccount(s, ME.toUpperCase().replace('0X', '0x'))[369])).toEqual([H(1)])
    expect(transactionsOfAccount(s, '0x' + '3'.repeat(40))[369]).toEqual({})
  })

  it.each([
    [{ hash: H(1) }, H(1)],
    [{ transactionHash: H(2) }, H(2)],
    [{ receipt: { transactionHash: H(3) } }, H(3)],
    [H(4), H(4)],
  ])('takes the hash of %j', (response, hash) => expect(responseHash(response)).toBe(hash))
  it('fails without a hash', () => expect(() => responseHash({})).toThrow('No transaction hash found.'))
})

describe('user slice', () => {
  const tok = (address: string, chainId = 369) => ({ address, chainId, decimals: 18, symbol: 'T', name: 'T' })
  it('stores pairs only of two different tokens on one chain and removes them in either order', () => {
    let s = userSlice.reducer(undefined, addSerializedPair({ serializedPair: { token0: tok('0xA'), token1: tok('0xA') } }))
    s = userSlice.reducer(s, addSerializedPair({ serializedPair: { token0: tok('0xA'), token1: tok('0xB', 1) } }))
    expect(s.pairs).toEqual({})
    s = userSlice.reducer(s, addSerializedPair({ serializedPair: { token0: tok('0xA'), token1: tok('0xB') } }))
    expect(Object.keys(s.pairs[369])).toEqual(['0xA;0xB'])
    s = userSlice.reducer(s, removeSerializedPair({ chainId: 369, tokenAAddress: '0xB', tokenBAddress: '0xA' }))
    expect(s.pairs[369]).toEqual({})
  })
  it.each([
    ['onFinished', true, false],
    ['onFinished', false, true],
    ['true', true, true],
    ['false', false, false],
  ] as const)('staked-only %s on active list %s → %s', (stored, active, flag) => expect(effectiveStakedOnly(stored, active)).toBe(flag))
})

describe('errors and receipts', () => {
  it('recognises rejections and picks the readable text', () => {
    expect(isUserRejected({ message: 'x', cause: { message: 'User rejected the request.' } })).toBe(true)
    expect(isUserRejected(new Error('other'))).toBe(false)
    expect(isUserRejected('User rejected the request.')).toBe(false)
    expect(getViemErrorMessage({ details: 'd', shortMessage: 's' })).toBe('d')
    expect(getViemErrorMessage({ shortMessage: 's', message: 'm' })).toBe('s')
    expect(getViemErrorMessage('plain')).toBe('plain')
    expect(getViemErrorMessage(42)).toBe('42')
  })

  it('retries not-found receipts up to the limit, other errors at once', async () => {
    let n = 0
    const notFound = async () => {
      n += 1
      throw new Error(`Transaction receipt with hash "${H(1)}" could not be found. Transaction receipt not found: ${H(1)}`)
    }
    await expect(withNotFoundRetries(notFound, { retries: 3, wait: () => 1 })).rejects.toThrow(`Transaction receipt with hash "${H(1)}" could not be found`)
    expect(n).toBe(4)
    n = 0
    const other = async () => {
      n += 1
      throw new Error('boom')
    }
    await expect(withNotFoundRetries(other, { retries: 3, wait: () => 1 })).rejects.toThrow('boom')
    expect(n).toBe(1)
    expect(isNotFoundYet({ name: 'WaitForTransactionReceiptTimeoutError' })).toBe(true)
  })

  it.each([
    ['0x' + Buffer.from('Bytes32 Token').toString('hex').padEnd(64, '0'), 'Bytes32 Token'],
    ['0x' + '0'.repeat(64), undefined],
    ['0x1234', undefined],
    [42, undefined],
  ])('bytes32 text of %s', (value, text) => expect(parseBytes32Text(value)).toBe(text))
})

// @vitest-environment jsdom
import { encodeFunctionData, encodeFunctionResult, parseAbi } from 'viem'
import { beforeEach, expect, test, vi } from 'vitest'
import { knownChainHead } from '../blocks/knownHead'
import { getStore } from '../state/store'
import { toCallState } from './callState'
import { outdatedListeningKeys } from './slice'

const simulateContract = vi.fn()
vi.mock('../chains/clients', () => ({ getViemClients: () => ({ simulateContract }) }))
const { primeMulticallReads } = await import('./prime')

const ABI = parseAbi(['function liquidity() view returns (uint128)', 'function fee() view returns (uint24)'])
const POOL = '0x1111111111111111111111111111111111111111'
const OTHER = '0x2222222222222222222222222222222222222222'
const reads = [
  { abi: ABI, address: POOL, functionName: 'liquidity' },
  { abi: ABI, address: OTHER, functionName: 'fee' },
] as const
// the key the listening hooks make for a read
const keyOf = (address: string, functionName: 'liquidity' | 'fee') => `${address}-${encodeFunctionData({ abi: ABI, functionName }).toLowerCase()}`
const results = () => getStore().store.getState().multicall.callResults[369] ?? {}

beforeEach(() => simulateContract.mockReset())

test('answers enter the results at the answering block, a failed read as null, and are not asked again at that block', async () => {
  const liquidity = encodeFunctionResult({ abi: ABI, functionName: 'liquidity', result: 5n * 10n ** 18n })
  simulateContract.mockResolvedValue({
    result: [
      70n,
      '0x',
      [
        { success: true, returnData: liquidity },
        { success: false, returnData: '0x' },
      ],
    ],
  })
  await primeMulticallReads(369, reads)

  const [call] = simulateContract.mock.calls[0]
  expect(call.functionName).toBe('tryBlockAndAggregate')
  expect(call.blockNumber).toBeUndefined()
  expect(call.args[1]).toEqual([
    { target: POOL, callData: encodeFunctionData({ abi: ABI, functionName: 'liquidity' }) },
    { target: OTHER, callData: encodeFunctionData({ abi: ABI, functionName: 'fee' }) },
  ])
  const stored = results()
  expect(toCallState(stored[keyOf(POOL, 'liquidity')], ABI, 'liquidity', 70)).toMatchObject({ result: 5n * 10n ** 18n, syncing: false, error: false })
  expect(stored[keyOf(OTHER, 'fee')]).toEqual({ data: null, blockNumber: 70 })
  const listening = { [keyOf(POOL, 'liquidity')]: 1, [keyOf(OTHER, 'fee')]: 1 }
  expect(outdatedListeningKeys(getStore().store.getState().multicall.callResults, listening, 369, 70)).toEqual([])
  expect(outdatedListeningKeys(getStore().store.getState().multicall.callResults, listening, 369, 71)).toHaveLength(2)
  // and the answering block stands as the chain's head until the block watcher reports
  expect(knownChainHead(369)).toBe(70)
})

test('a failed batch leaves the results as they were, and an older answer never replaces a newer one', async () => {
  const before = results()
  simulateContract.mockRejectedValue(new Error('connection refused'))
  await primeMulticallReads(369, reads)
  expect(results()).toEqual(before)

  const older = encodeFunctionResult({ abi: ABI, functionName: 'liquidity', result: 1n })
  simulateContract.mockResolvedValue({
    result: [
      60n,
      '0x',
      [
        { success: true, returnData: older },
        { success: true, returnData: older },
      ],
    ],
  })
  await primeMulticallReads(369, reads)
  expect(results()[keyOf(POOL, 'liquidity')]?.blockNumber).toBe(70)
})

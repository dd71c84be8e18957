import { decodeDeployData, type Hex } from 'viem'
import { describe, expect, test, vi } from 'vitest'
import { LAUNCH_TOKEN_ABI, LAUNCH_TOKEN_BYTECODE } from '../contract/generated/launchToken'
import { deployLaunchToken } from './deployLaunchToken'

const owner = `0x${'11'.repeat(20)}` as const
const router = `0x${'22'.repeat(20)}` as const
const created = '0x' + '33'.repeat(20)
const hash = ('0x' + '44'.repeat(32)) as Hex
const args = { name: 'Rocket', symbol: 'RKT', totalSupply: 25n * 10n ** 17n, initialOwner: owner, routersToWhitelist: [router] } as const

function wallet(account: { address: `0x${string}` } | null = { address: owner as `0x${string}` }) {
  return { account, chain: null, sendTransaction: vi.fn(async () => hash) }
}
const noWait = { sleep: async () => {} }

describe('deployLaunchToken', () => {
  test('sends the creation code with the encoded arguments and no value', async () => {
    const client = wallet()
    const result = await deployLaunchToken(client, { getTransactionReceipt: async () => ({ contractAddress: created as `0x${string}` }) }, args, noWait)
    expect(result).toEqual({ txHash: hash, contractAddress: created })
    const request = (client.sendTransaction.mock.calls[0] as unknown as [{ data: Hex; value: bigint }])[0]
    expect(request.value).toBe(0n)
    expect(request.data.startsWith(LAUNCH_TOKEN_BYTECODE)).toBe(true)
    const decoded = decodeDeployData({ abi: LAUNCH_TOKEN_ABI, bytecode: LAUNCH_TOKEN_BYTECODE, data: request.data })
    expect(decoded.args).toEqual(['Rocket', 'RKT', 25n * 10n ** 17n, owner, [router]])
  })

  test('asks for the receipt once a second until it is there', async () => {
    const sleeps: number[] = []
    let calls = 0
    const receipts = {
      getTransactionReceipt: async () => {
        if (++calls < 3) throw new Error('Transaction receipt with hash … could not be found')
        return { contractAddress: created as `0x${string}` }
      },
    }
    await deployLaunchToken(wallet(), receipts, args, { sleep: async (ms) => void sleeps.push(ms) })
    expect(sleeps).toEqual([1000, 1000, 1000])
  })

  test.each([
    ['no account', wallet(null), async () => ({ contractAddress: created }), 'Wallet client does not have an account configured'],
    ['no receipt in 30 tries', wallet(), async () => Promise.reject(new Error('not found')), 'Transaction receipt not found after 30 seconds'],
    ['a receipt without a contract', wallet(), async () => ({ contractAddress: null }), 'No contract address in transaction receipt'],
  ])('%s fails with its text', async (_, client, getTransactionReceipt, message) => {
    await expect(deployLaunchToken(client, { getTransactionReceipt: getTransactionReceipt as never }, args, noWait)).rejects.toThrow(message)
  })

  test('a rejected signature reaches the caller unchanged, and no receipt is asked for', async () => {
    const client = wallet()
    client.sendTransaction.mockRejectedValueOnce(new Error('User rejected the request.'))
    const getTransactionReceipt = vi.fn()
    await expect(deployLaunchToken(client, { getTransactionReceipt }, args, noWait)).rejects.toThrow('User rejected the request.')
    expect(getTransactionReceipt).not.toHaveBeenCalled()
  })
})

import { afterEach, describe, expect, test, vi } from 'vitest'
import { decodeFunctionData, encodeFunctionResult, parseAbi, type Hex } from 'viem'
import { createViemPublicClients } from './clients'
import { ChainId } from './chainId'
import { PUBLIC_RPC_NODES } from './rpc'
import { pulsechain } from './chain'

const erc20 = parseAbi(['function balanceOf(address) view returns (uint256)'])
const multicall3 = parseAbi([
  'struct Call3 { address target; bool allowFailure; bytes callData; }',
  'struct Result { bool success; bytes returnData; }',
  'function aggregate3(Call3[] calls) payable returns (Result[] returnData)',
])
const HOLDERS = ['0x0000000000000000000000000000000000000001', '0x0000000000000000000000000000000000000002'] as const
const TOKEN = '0x00000000000000000000000000000000000000aa'

interface Seen {
  url: string
  method: string
  to?: string
}

/**
 * A node that answers balanceOf with the holder's number (directly or inside
 * aggregate3) and the block number 0x10; endpoints listed in `down` refuse.
 */
function fakeNode(down: string[] = []) {
  const seen: Seen[] = []
  const balance = (data: Hex) =>
    encodeFunctionResult({ abi: erc20, functionName: 'balanceOf', result: BigInt(decodeFunctionData({ abi: erc20, data }).args[0]) })
  const answer = (method: string, params: [{ to: string; data: Hex }]) => {
    if (method === 'eth_blockNumber') return '0x10'
    const { to, data } = params[0]
    if (to.toLowerCase() !== pulsechain.contracts.multicall3.address.toLowerCase()) return balance(data)
    const calls = decodeFunctionData({ abi: multicall3, data }).args[0]
    return encodeFunctionResult({
      abi: multicall3,
      functionName: 'aggregate3',
      result: calls.map((c) => ({ success: true, returnData: balance(c.callData) })),
    })
  }
  vi.stubGlobal(
    'fetch',
    vi.fn(async (url: string, init: RequestInit) => {
      const body = JSON.parse(String(init.body))
      seen.push({ url: new URL(url).href, method: body.method, to: body.params?.[0]?.to })
      if (down.includes(url)) return new Response('down', { status: 503 })
      return new Response(JSON.stringify({ jsonrpc: '2.0', id: body.id, result: answer(body.method, body.params) }), {
        headers: { 'content-type': 'application/json' },
      })
    }),
  )
  return seen
}

describe('read clients', () => {
  afterEach(() => vi.unstubAllGlobals())
  const readBalances = (client: ReturnType<typeof createViemPublicClients>[ChainId]) =>
    Promise.all(HOLDERS.map((holder) => client.readContract({ address: TOKEN, abi: erc20, functionName: 'balanceOf', args: [holder] })))

  test('contract reads made together go to the node as one multicall', async () => {
    const seen = fakeNode()
    const client = createViemPublicClients({ customRpcUrl: 'https://mine.example/rpc' })[ChainId.ETHEREUM]
    expect(await readBalances(client)).toEqual([1n, 2n])
    expect(seen).toEqual([{ url: 'https://mine.example/rpc', method: 'eth_call', to: pulsechain.contracts.multicall3.address }])
  })

  test('a refused request moves on to the next endpoint in list order', async () => {
    const seen = fakeNode(['https://mine.example/rpc'])
    const client = createViemPublicClients({ customRpcUrl: 'https://mine.example/rpc' })[ChainId.ETHEREUM]
    expect(await client.getBlockNumber()).toBe(16n)
    expect(seen.map((s) => s.url)).toEqual(['https://mine.example/rpc', new URL(PUBLIC_RPC_NODES[ChainId.ETHEREUM][0]).href])
  })

  test("an explicit multicall reads through the chain's multicall contract in one request", async () => {
    const seen = fakeNode()
    const client = createViemPublicClients({ customRpcUrl: 'https://mine.example/rpc' })[ChainId.ETHEREUM]
    const results = await client.multicall({
      contracts: HOLDERS.map((holder) => ({ address: TOKEN, abi: erc20, functionName: 'balanceOf', args: [holder] }) as const),
      allowFailure: false,
    })
    expect(results).toEqual([1n, 2n])
    expect(seen.map((s) => s.to)).toEqual([pulsechain.contracts.multicall3.address])
  })
})

import type { ReadClient } from './createReadClient'
import { decodeFunctionResult, encodeFunctionData, parseAbi, toFunctionSelector } from 'viem'
import type { GasLimitedMulticall } from '../quoting/onchainQuoter'
import { decodeGasLimitedResults, encodeGasLimitedCalls } from '../quoting/quoteCallCodec'

export const INTERFACE_MULTICALL_ABI = parseAbi([
  'function multicall((address target, uint256 gasLimit, bytes callData)[] calls) returns (uint256 blockNumber, (bool success, uint256 gasUsed, bytes returnData)[] returnData)',
])

const MULTICALL_SELECTOR = toFunctionSelector(INTERFACE_MULTICALL_ABI[0])
const MULTICALL_OVERHEAD_GAS = 2_000_000n

/**
 * The gas-limited multicall contract as a read-only call at a block. A search
 * sends a few of these with 150 quote calls each; the general ABI coder spent
 * more CPU on their calldata and answers than the search itself, so the plain
 * shapes go through the hex codec and only the unusual ones through the coder.
 */
export function createGasLimitedMulticall(client: ReadClient, address: `0x${string}`): GasLimitedMulticall {
  return async (calls, blockNumber) => {
    const data =
      encodeGasLimitedCalls(MULTICALL_SELECTOR, calls) ?? encodeFunctionData({ abi: INTERFACE_MULTICALL_ABI, functionName: 'multicall', args: [calls] })
    // Room for every inner call's own limit: without it the node's default call gas runs out long before
    // 150 quotes do (nodes that cap call gas lower cap it silently, and the out-of-gas re-chunking still applies).
    const gas = calls.reduce((sum, call) => sum + call.gasLimit, MULTICALL_OVERHEAD_GAS)
    // never folded into a Multicall3 batch: a batched call would hide an out-of-gas chunk behind a plain revert
    const { data: returned } = await client.call({ to: address, data, gas, batch: false, ...(blockNumber !== undefined ? { blockNumber } : {}) })
    if (!returned) throw new Error('Gas-limited multicall returned no data')
    const plain = decodeGasLimitedResults(returned)
    if (plain) return plain
    const [block, results] = decodeFunctionResult({ abi: INTERFACE_MULTICALL_ABI, functionName: 'multicall', data: returned })
    return { blockNumber: block, results: results.map((r) => ({ success: r.success, gasUsed: r.gasUsed, returnData: r.returnData })) }
  }
}

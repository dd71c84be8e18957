import { encodeFunctionData, type Abi } from 'viem'
import { clientChunkReader, fetchChunk } from '../../routing/chain/fetchChunk'
import type { ChainId } from '../chains/chainId'
import { getViemClients } from '../chains/clients'
import { noteChainHead } from '../blocks/knownHead'
import { MULTICALL_ADDRESSES } from '../chains/contracts'
import { getStore } from '../state/store'
import { toCallKey } from './callKeys'
import { updateMulticallResults } from './slice'

export interface PrimedRead {
  abi: Abi
  address: `0x${string}`
  functionName: string
  args?: readonly unknown[]
}

/**
 * Reads that a page knows it will listen to, sent as one batch at the latest
 * block while its scripts and store are still starting. The answers enter the
 * multicall results at the block that answered, exactly as the updater would
 * store them (a failed read as null), so the listeners that register later
 * find them and the updater asks again only once the chain moves past that
 * block. That block also stands as the chain's current block until the
 * watcher reports one. A failed batch leaves nothing behind: the updater
 * reads as usual.
 */
export function primeMulticallReads(chainId: number, reads: readonly PrimedRead[]): Promise<void> {
  const multicall = MULTICALL_ADDRESSES[chainId as ChainId]
  const client = getViemClients(chainId as ChainId)
  if (typeof window === 'undefined' || !multicall || !client || reads.length === 0) return Promise.resolve()
  // the same key the listening hooks make: the address as given, the call data in lower case
  const calls = reads.map(({ abi, address, functionName, args }) => ({
    address,
    callData: encodeFunctionData({ abi, functionName, args: args as unknown[] }).toLowerCase(),
  }))
  return fetchChunk(clientChunkReader(client), multicall, calls)
    .then(({ results, blockNumber }) => {
      const answers: Record<string, string | null> = {}
      calls.forEach((call, i) => {
        const result = results[i]
        answers[toCallKey(call)] = result?.success && result.returnData !== '0x' ? result.returnData : null
      })
      getStore().store.dispatch(updateMulticallResults({ chainId, results: answers, blockNumber: Number(blockNumber) }))
      // the listeners treat these results as current only once a current block is known
      noteChainHead(chainId, Number(blockNumber))
    })
    .catch((error: unknown) => console.debug('Primed reads failed; the updater reads them', error))
}

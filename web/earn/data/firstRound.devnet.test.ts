// The early script's round against the devnet: its answer, read the way the
// farm list reads it, is what the read client's multicall answers at the
// same block, down to every raw value, and gives the same farm figures.
import { numberToHex, type Hex } from 'viem'
import { expect, test } from 'vitest'
import { erc20ReadAbi, masterChefReadAbi } from './abis'
import { fetchFarmsPublicData } from './fetchFarms'
import { decodeMulticallAnswer, multicallCallData } from './firstRound'
import { planPublicReads } from './publicReads'
import type { BatchReader, ReadResult } from './reader'
import { client, config, master, reference, settings } from './test/devnet'

/** One eth_call of the round, as the early script sends it, pinned to a block. */
async function earlyRound(data: Hex, block: bigint): Promise<Hex> {
  const response = await fetch(process.env.DEVNET_RPC_URL!, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ jsonrpc: '2.0', id: 1, method: 'eth_call', params: [{ to: settings.chain.multicall3, data }, numberToHex(block)] }),
  })
  const reply = (await response.json()) as { result: Hex }
  return reply.result
}

const shape = (answers: readonly ReadResult[]) => answers.map((a) => (a.status === 'success' ? a : { status: 'failure' }))

test('the early round answers every farm read as the client does at the same block, and the figures are the same', async () => {
  const block = await client.getBlockNumber()
  const plan = planPublicReads(config, master)
  // and two reads that fail: a pool beyond the count reverts, a token read of an account answers nothing
  const reads = [
    ...plan.reads,
    { address: master, abi: masterChefReadAbi, functionName: 'poolInfo', args: [999n] },
    { address: settings.devnet.accounts[1], abi: erc20ReadAbi, functionName: 'decimals' },
  ]
  const early = decodeMulticallAnswer(reads, await earlyRound(multicallCallData(reads), block))
  const viaClient = await client.multicall({ contracts: reads as never, allowFailure: true, batchSize: 0, blockNumber: block })
  expect(shape(early)).toEqual(shape(viaClient as ReadResult[]))
  expect(early.at(-2)?.status).toBe('failure')
  expect(early.at(-1)?.status).toBe('failure')

  const earlyReader: BatchReader = async (asked) => decodeMulticallAnswer(asked, await earlyRound(multicallCallData(asked), block))
  const clientReader: BatchReader = async (asked) =>
    (await client.multicall({ contracts: asked as never, allowFailure: true, batchSize: 0, blockNumber: block })) as ReadResult[]
  const [fromEarly, fromClient] = await Promise.all([earlyReader, clientReader].map((read) => fetchFarmsPublicData({ farms: config, master, reference, read })))
  expect(fromEarly.farms.length).toBe(config.length)
  expect(fromEarly).toEqual(fromClient)
})

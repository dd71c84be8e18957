import type { ReadClient } from '../../routing/chain/createReadClient'

import { erc20Abi, erc20Bytes32Abi } from './abis'
import { parseBytes32Text } from './bytes32'

export interface ChainTokenFacts {
  decimals: number
  symbol: string
  name: string
  totalSupply?: bigint
}

/**
 * Decimals, name, symbol and total supply in one batched read; contracts
 * that answer name and symbol as 32-byte values are read again that way.
 * Undefined when the address does not answer as a token.
 */
export async function readTokenFacts(client: Pick<ReadClient, 'multicall'>, address: `0x${string}`): Promise<ChainTokenFacts | undefined> {
  const fns = ['decimals', 'name', 'symbol', 'totalSupply'] as const
  const results = await client.multicall({ contracts: fns.map((functionName) => ({ address, abi: erc20Abi, functionName })), allowFailure: true })
  const [decimals, name, symbol, totalSupply] = results
  if (decimals.status !== 'success') return undefined
  let nameText = name.status === 'success' ? (name.result as string) : undefined
  let symbolText = symbol.status === 'success' ? (symbol.result as string) : undefined
  if (nameText === undefined || symbolText === undefined) {
    const raw = await client.multicall({
      contracts: (['name', 'symbol'] as const).map((functionName) => ({ address, abi: erc20Bytes32Abi, functionName })),
      allowFailure: true,
    })
    nameText ??= raw[0].status === 'success' ? parseBytes32Text(raw[0].result) : undefined
    symbolText ??= raw[1].status === 'success' ? parseBytes32Text(raw[1].result) : undefined
  }
  return {
    decimals: Number(decimals.result),
    name: nameText || 'Unknown Token',
    symbol: symbolText || 'UNKNOWN',
    totalSupply: totalSupply.status === 'success' ? (totalSupply.result as bigint) : undefined,
  }
}

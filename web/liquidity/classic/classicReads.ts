import type { ReadClient } from '../../routing/chain/createReadClient'

import { CurrencyAmount, getV1PairAddress, getV2PairAddress, type Pair, type Token } from '../../exchange'
import { pairAbi } from '../../frame/contracts/abis'
import { pairFromReserves } from '../../shared/liquidity'
import type { ClassicKind } from '../../shared/liquidity-forms/core/classicLiquidity'

type Address = `0x${string}`

export interface ClassicHolding {
  pair: Pair
  totalSupply: CurrencyAmount<Token>
  balance: CurrencyAmount<Token>
}

/** The pair's reserves, LP supply and the account's LP balance; null when the pair has no reserves (no pair). */
export async function readClassicHolding(
  client: ReadClient,
  kind: ClassicKind,
  tokenA: Token,
  tokenB: Token,
  account: Address | undefined,
): Promise<ClassicHolding | null> {
  const address = kind === 'v1' ? getV1PairAddress(tokenA, tokenB) : getV2PairAddress(tokenA, tokenB)
  const [reserves, supply, balance] = await client.multicall({
    allowFailure: true,
    contracts: [
      { address, abi: pairAbi, functionName: 'getReserves' },
      { address, abi: pairAbi, functionName: 'totalSupply' },
      { address, abi: pairAbi, functionName: 'balanceOf', args: [account ?? '0x0000000000000000000000000000000000000000'] },
    ],
  })
  if (reserves.status !== 'success' || supply.status !== 'success') return null
  const [r0, r1] = reserves.result
  if (r0 === 0n || r1 === 0n) return null
  const pair = pairFromReserves(tokenA, tokenB, [r0, r1], kind)
  const lp = pair.liquidityToken
  return {
    pair,
    totalSupply: CurrencyAmount.fromRawAmount(lp, supply.result),
    balance: CurrencyAmount.fromRawAmount(lp, balance.status === 'success' && account ? balance.result : 0n),
  }
}

const FACTORY_ABI = [
  { type: 'function', name: 'allPairsLength', stateMutability: 'view', inputs: [], outputs: [{ type: 'uint256' }] },
  { type: 'function', name: 'allPairs', stateMutability: 'view', inputs: [{ type: 'uint256' }], outputs: [{ type: 'address' }] },
] as const

/** Token addresses of every pair of a factory in which the account holds LP tokens, in factory order. */
export async function readHeldPairsOfFactory(client: ReadClient, factory: Address, account: Address): Promise<[Address, Address][]> {
  const length = await client.readContract({ address: factory, abi: FACTORY_ABI, functionName: 'allPairsLength' })
  const indexes = Array.from({ length: Number(length) }, (_, i) => BigInt(i))
  const pairs = await client.multicall({
    allowFailure: true,
    contracts: indexes.map((i) => ({ address: factory, abi: FACTORY_ABI, functionName: 'allPairs' as const, args: [i] as const })),
  })
  const addresses = pairs.flatMap((r) => (r.status === 'success' ? [r.result as Address] : []))
  const facts = await client.multicall({
    allowFailure: true,
    contracts: addresses.flatMap((address) => [
      { address, abi: pairAbi, functionName: 'token0' as const },
      { address, abi: pairAbi, functionName: 'token1' as const },
      { address, abi: pairAbi, functionName: 'balanceOf' as const, args: [account] as const },
    ]),
  })
  return addresses.flatMap((_, i) => {
    const [t0, t1, balance] = facts.slice(i * 3, i * 3 + 3)
    if (t0.status !== 'success' || t1.status !== 'success' || balance.status !== 'success' || balance.result === 0n) return []
    return [[t0.result as Address, t1.result as Address] as [Address, Address]]
  })
}

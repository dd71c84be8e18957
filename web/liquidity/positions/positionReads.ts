import type { ReadClient } from '../../routing/chain/createReadClient'
import { parseAbi } from 'viem'
import { computePoolAddress, type FeeAmount, type Token } from '../../exchange'
import { positionManagerAbi } from '../../frame/contracts/abis'
import { MAX_UINT128, POSITION_MANAGER_ABI } from '../../shared/liquidity-forms/core/positionManagerCalls'

type Address = `0x${string}`

/** One position as the position manager stores it, with where its token is held. */
export interface PositionRecord {
  tokenId: bigint
  isStaked: boolean
  nonce: bigint
  operator: Address
  token0: Address
  token1: Address
  fee: number
  tickLower: number
  tickUpper: number
  liquidity: bigint
  feeGrowthInside0LastX128: bigint
  feeGrowthInside1LastX128: bigint
  tokensOwed0: bigint
  tokensOwed1: bigint
}

const POOL_ABI = parseAbi([
  'function slot0() view returns (uint160 sqrtPriceX96, int24 tick, uint16 observationIndex, uint16 observationCardinality, uint16 observationCardinalityNext, uint32 feeProtocol, bool unlocked)',
  'function liquidity() view returns (uint128)',
])

/** Token ids an account holds on an enumerable NFT contract; entries that fail to read are dropped. */
export async function readTokenIdsOfOwner(client: ReadClient, nft: Address, account: Address): Promise<bigint[]> {
  const balance = await client.readContract({ address: nft, abi: positionManagerAbi, functionName: 'balanceOf', args: [account] })
  if (balance === 0n) return []
  const results = await client.multicall({
    allowFailure: true,
    contracts: Array.from({ length: Number(balance) }, (_, i) => ({
      address: nft,
      abi: positionManagerAbi,
      functionName: 'tokenOfOwnerByIndex' as const,
      args: [account, BigInt(i)] as const,
    })),
  })
  return results.flatMap((r) => (r.status === 'success' ? [r.result as bigint] : []))
}

/** The farm's ids when it can say, else none: a farm that does not hold positions answers nothing here. */
export async function readStakedTokenIds(client: ReadClient, farm: Address | undefined, account: Address): Promise<bigint[]> {
  if (!farm) return []
  try {
    return await readTokenIdsOfOwner(client, farm, account)
  } catch {
    return []
  }
}

/** Staked ids first, then the account's own; records that fail to read are dropped. */
export async function readPositionRecords(client: ReadClient, positionManager: Address, stakedIds: bigint[], ownIds: bigint[]): Promise<PositionRecord[]> {
  const ids = [...stakedIds, ...ownIds]
  if (ids.length === 0) return []
  const staked = new Set(stakedIds)
  const results = await client.multicall({
    allowFailure: true,
    contracts: ids.map((id) => ({ address: positionManager, abi: POSITION_MANAGER_ABI, functionName: 'positions' as const, args: [id] as const })),
  })
  return results.flatMap((r, i) => {
    if (r.status !== 'success') return []
    const [nonce, operator, token0, token1, fee, tickLower, tickUpper, liquidity, g0, g1, owed0, owed1] = r.result as readonly [
      bigint,
      Address,
      Address,
      Address,
      number,
      number,
      number,
      bigint,
      bigint,
      bigint,
      bigint,
      bigint,
    ]
    return [
      {
        tokenId: ids[i],
        isStaked: staked.has(ids[i]),
        nonce,
        operator,
        token0,
        token1,
        fee,
        tickLower,
        tickUpper,
        liquidity,
        feeGrowthInside0LastX128: g0,
        feeGrowthInside1LastX128: g1,
        tokensOwed0: owed0,
        tokensOwed1: owed1,
      },
    ]
  })
}

/** One record, or null when the id does not exist (the manager refuses it). */
export async function readPositionRecord(client: ReadClient, positionManager: Address, tokenId: bigint, staked: boolean): Promise<PositionRecord | null> {
  const [record] = await readPositionRecords(client, positionManager, staked ? [tokenId] : [], staked ? [] : [tokenId])
  return record ?? null
}

export async function readOwnerOf(client: ReadClient, positionManager: Address, tokenId: bigint): Promise<Address | null> {
  try {
    return await client.readContract({ address: positionManager, abi: positionManagerAbi, functionName: 'ownerOf', args: [tokenId] })
  } catch {
    return null
  }
}

/** What a collect would pay now, simulated as the token's owner: the exact uncollected fees. */
export async function readUncollectedFees(client: ReadClient, positionManager: Address, tokenId: bigint): Promise<[bigint, bigint] | null> {
  const owner = await readOwnerOf(client, positionManager, tokenId)
  if (!owner) return null
  try {
    const { result } = await client.simulateContract({
      address: positionManager,
      abi: POSITION_MANAGER_ABI,
      functionName: 'collect',
      args: [{ tokenId, recipient: owner, amount0Max: MAX_UINT128, amount1Max: MAX_UINT128 }],
      account: owner,
      value: 0n,
    })
    return [result[0], result[1]]
  } catch {
    return null
  }
}

export interface PoolReading {
  sqrtPriceX96: bigint
  tick: number
  liquidity: bigint
}

/** The concentrated pool's price and liquidity; null when there is no pool (no code or a zero price). */
export async function readPoolState(client: ReadClient, tokenA: Token, tokenB: Token, fee: FeeAmount): Promise<PoolReading | null> {
  const address = computePoolAddress({ tokenA, tokenB, fee })
  const [slot0, liquidity] = await client.multicall({
    allowFailure: true,
    contracts: [
      { address, abi: POOL_ABI, functionName: 'slot0' },
      { address, abi: POOL_ABI, functionName: 'liquidity' },
    ],
  })
  if (slot0.status !== 'success' || liquidity.status !== 'success') return null
  const [sqrtPriceX96, tick] = slot0.result
  if (sqrtPriceX96 === 0n) return null
  return { sqrtPriceX96, tick, liquidity: liquidity.result }
}

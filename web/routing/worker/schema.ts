import { z } from 'zod'
import { PoolType, TradeType } from '../../exchange'

const zAddress = z.string().regex(/^0x[a-fA-F0-9]{40}$/)
const zBigNumber = z.string().regex(/^[0-9]+$/)
const zChainId = z.literal(369)
const zCurrency = z.object({ address: zAddress, decimals: z.number().int().min(0).max(254), symbol: z.string() }).required()
const zCurrencyAmount = z.object({ currency: zCurrency, value: zBigNumber }).required()
const zFee = z.union([z.literal(100), z.literal(500), z.literal(2500), z.literal(10000)])
const zPoolType = z.nativeEnum(PoolType)

const zV2Pool = z.object({
  type: z.literal(PoolType.V2),
  reserve0: zCurrencyAmount,
  reserve1: zCurrencyAmount,
  address: zAddress.optional(),
})
const zV3Pool = z.object({
  type: z.literal(PoolType.V3),
  token0: zCurrency,
  token1: zCurrency,
  fee: zFee,
  liquidity: zBigNumber,
  sqrtRatioX96: zBigNumber,
  tick: z.number().int(),
  address: zAddress,
  token0ProtocolFee: z.string(),
  token1ProtocolFee: z.string(),
})
const zStablePool = z.object({
  type: z.literal(PoolType.STABLE),
  // a stable pool's identity is its address: without it two pools would look alike to the split search
  address: zAddress.optional(),
  balances: z.array(zCurrencyAmount),
  amplifier: zBigNumber,
  fee: z.string().regex(/^[0-9]+(\.[0-9]+)?$/),
})

export const zPools = z.array(z.union([zV2Pool, zV3Pool, zStablePool]))

/** The parameters of a "getBestTrade" request; anything else the page sends is dropped. */
export const zRouterGetParams = z.object({
  chainId: zChainId,
  tradeType: z.nativeEnum(TradeType),
  amount: zCurrencyAmount,
  currency: zCurrency,
  candidatePools: zPools,
  gasPriceWei: zBigNumber.optional(),
  maxHops: z.number().optional(),
  maxSplits: z.number().optional(),
  blockNumber: zBigNumber.optional(),
  poolTypes: z.array(zPoolType).optional(),
  quoterOptimization: z.boolean().optional(),
})

export type RouterGetParams = z.infer<typeof zRouterGetParams>

/** The parameters of a "multicallChunk" request. */
export const zMulticallChunkParams = z.object({
  chainId: zChainId,
  chunk: z.array(z.object({ address: zAddress, callData: z.string().regex(/^0x([0-9a-fA-F]{2})*$/) })),
  minBlockNumber: z.union([zBigNumber, z.number().int().nonnegative()]),
})

export type MulticallChunkParams = z.infer<typeof zMulticallChunkParams>

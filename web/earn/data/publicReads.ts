import { erc20ReadAbi, masterChefReadAbi } from './abis'
import { FarmDecimal, divOrZero, unitOf } from './decimal'
import { bigintResult, required, tupleBigint, type ContractRead, type ReadResult } from './reader'
import type { Address, FarmConfig, FarmPublicData } from './types'

/** Reads per farm, in this order. */
const PER_FARM = 7
const HEAD = 3

export interface PublicReadPlan {
  master: Address
  farms: FarmConfig[]
  reads: ContractRead[]
}

/**
 * Every public read of the given farms in one batch: the master contract's
 * pool count, reward rate and total weight, then per farm the pair's reserves
 * of both tokens, the master contract's stake, the LP supply, both decimals
 * and the pool's allocation. One batch means one round and one block for all.
 */
export function planPublicReads(farms: readonly FarmConfig[], master: Address, pids?: readonly number[]): PublicReadPlan {
  const wanted = pids ? farms.filter((farm) => pids.includes(farm.pid)) : [...farms]
  const reads: ContractRead[] = [
    { address: master, abi: masterChefReadAbi, functionName: 'poolLength' },
    { address: master, abi: masterChefReadAbi, functionName: 'zoqPerSecond' },
    { address: master, abi: masterChefReadAbi, functionName: 'totalAllocPoint' },
  ]
  for (const farm of wanted) {
    reads.push(
      { address: farm.token.address, abi: erc20ReadAbi, functionName: 'balanceOf', args: [farm.lpAddress] },
      { address: farm.quoteToken.address, abi: erc20ReadAbi, functionName: 'balanceOf', args: [farm.lpAddress] },
      { address: farm.lpAddress, abi: erc20ReadAbi, functionName: 'balanceOf', args: [master] },
      { address: farm.lpAddress, abi: erc20ReadAbi, functionName: 'totalSupply' },
      { address: farm.token.address, abi: erc20ReadAbi, functionName: 'decimals' },
      { address: farm.quoteToken.address, abi: erc20ReadAbi, functionName: 'decimals' },
      { address: master, abi: masterChefReadAbi, functionName: 'poolInfo', args: [BigInt(farm.pid)] },
    )
  }
  return { master, farms: wanted, reads }
}

/** A farm's public fields before prices are known. */
export type FarmAmounts = Pick<
  FarmPublicData,
  'poolWeight' | 'multiplier' | 'tokenAmountTotal' | 'quoteTokenAmountTotal' | 'lpTotalSupply' | 'lpTotalInQuoteToken' | 'tokenPriceVsQuote'
>

export interface DecodedPublicReads {
  poolLength: number
  /** Whole reward tokens per second. */
  regularZoqPerSecond: number
  farms: (FarmConfig & FarmAmounts)[]
}

export type FarmLog = (message: string, error?: unknown) => void

const failureOf = (result: ReadResult | undefined) => (result && result.status === 'failure' ? result.error : 'no answer')

/**
 * Turns the batch's answers into farm amounts. A failed pool count or reward
 * rate counts as 0 (so a failed pool count leaves no farm); a farm beyond the
 * pool count is dropped unread; any other failed read of a kept farm fails
 * the whole load.
 */
export function decodePublicReads(plan: PublicReadPlan, results: readonly ReadResult[], log: FarmLog = () => {}): DecodedPublicReads {
  let poolLength = bigintResult(results[0])
  if (poolLength === null) {
    log('Fetch MasterChef Farm Pool Length Error: ', failureOf(results[0]))
    poolLength = 0n
  }
  let perSecond = bigintResult(results[1])
  if (perSecond === null) {
    log('Fetch MasterChef Token Per Time Error: ', failureOf(results[1]))
    perSecond = 0n
  }
  const farms: (FarmConfig & FarmAmounts)[] = []
  plan.farms.forEach((farm, i) => {
    if (BigInt(farm.pid) >= poolLength!) return
    const at = HEAD + i * PER_FARM
    const [tokenReserve, quoteReserve, masterBalance, lpSupply, tokenDecimals, quoteDecimals, allocPoint, totalAlloc] = required(
      [
        bigintResult(results[at]),
        bigintResult(results[at + 1]),
        bigintResult(results[at + 2]),
        bigintResult(results[at + 3]),
        bigintResult(results[at + 4]),
        bigintResult(results[at + 5]),
        tupleBigint(results[at + 6], 1),
        bigintResult(results[2]),
      ],
      `pid ${farm.pid}`,
    )
    farms.push({ ...farm, ...farmAmounts({ farm, tokenReserve, quoteReserve, masterBalance, lpSupply, tokenDecimals, quoteDecimals, allocPoint, totalAlloc }) })
  })
  return {
    poolLength: Number(poolLength),
    regularZoqPerSecond: new FarmDecimal(perSecond.toString()).div(unitOf(18)).toNumber(),
    farms,
  }
}

interface RawFarmReads {
  farm: FarmConfig
  tokenReserve: bigint
  quoteReserve: bigint
  masterBalance: bigint
  lpSupply: bigint
  tokenDecimals: bigint
  quoteDecimals: bigint
  allocPoint: bigint
  totalAlloc: bigint
}

const dec = (value: bigint) => new FarmDecimal(value.toString())

/** Weights, reserves in whole tokens and the staked part of the pair; a zero divisor gives 0, never NaN. */
export function farmAmounts(raw: RawFarmReads): FarmAmounts {
  const tokenAmountTotal = dec(raw.tokenReserve).div(unitOf(Number(raw.tokenDecimals)))
  const quoteTokenAmountTotal = dec(raw.quoteReserve).div(unitOf(Number(raw.quoteDecimals)))
  const stakedRatio = divOrZero(dec(raw.masterBalance), dec(raw.lpSupply))
  const lpTotalInQuoteToken = raw.farm.isTokenOnly
    ? dec(raw.masterBalance).div(unitOf(Number(raw.tokenDecimals)))
    : quoteTokenAmountTotal.times(stakedRatio).times(2)
  const alloc = dec(raw.allocPoint)
  return {
    poolWeight: divOrZero(alloc, dec(raw.totalAlloc)).toString(),
    multiplier: `${alloc.div(100).toString()}X`,
    tokenAmountTotal: tokenAmountTotal.toString(),
    quoteTokenAmountTotal: quoteTokenAmountTotal.toString(),
    lpTotalSupply: raw.lpSupply.toString(),
    lpTotalInQuoteToken: lpTotalInQuoteToken.toString(),
    tokenPriceVsQuote: divOrZero(quoteTokenAmountTotal, tokenAmountTotal).toString(),
  }
}

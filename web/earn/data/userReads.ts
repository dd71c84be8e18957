import { erc20ReadAbi, masterChefReadAbi } from './abis'
import { bigintResult, required, tupleBigint, type ContractRead, type ReadResult } from './reader'
import type { Address, FarmConfig, FarmUserData } from './types'

const PER_FARM = 4

export interface UserReadPlan {
  account: Address
  farms: FarmConfig[]
  /** Whether the first read is the pool count (not known from the public data yet). */
  readsPoolLength: boolean
  reads: ContractRead[]
}

/**
 * A wallet's reads of the given farms in one batch: per farm the allowance to
 * the master contract and the balance of the staked token, the stake and the
 * pending reward. Farms at or beyond a known pool count are not read; with
 * the count unknown it is read in the same batch.
 */
export function planUserReads(
  farms: readonly FarmConfig[],
  options: { master: Address; account: Address; pids?: readonly number[]; poolLength?: number },
): UserReadPlan {
  const { master, account, pids, poolLength } = options
  const wanted = farms.filter((farm) => (!pids || pids.includes(farm.pid)) && (poolLength === undefined || farm.pid < poolLength))
  const readsPoolLength = poolLength === undefined
  const reads: ContractRead[] = readsPoolLength ? [{ address: master, abi: masterChefReadAbi, functionName: 'poolLength' }] : []
  for (const farm of wanted) {
    const pid = BigInt(farm.pid)
    reads.push(
      { address: farm.lpAddress, abi: erc20ReadAbi, functionName: 'allowance', args: [account, master] },
      { address: farm.lpAddress, abi: erc20ReadAbi, functionName: 'balanceOf', args: [account] },
      { address: master, abi: masterChefReadAbi, functionName: 'userInfo', args: [pid, account] },
      { address: master, abi: masterChefReadAbi, functionName: 'pendingZoq', args: [pid, account] },
    )
  }
  return { account, farms: wanted, readsPoolLength, reads }
}

export type FarmUserDataByPid = { pid: number; userData: FarmUserData }[]

/** The wallet's amounts per pid as raw decimal text; any failed read of a read farm fails the load. */
export function decodeUserReads(plan: UserReadPlan, results: readonly ReadResult[]): FarmUserDataByPid {
  const head = plan.readsPoolLength ? 1 : 0
  const poolLength = plan.readsPoolLength ? (bigintResult(results[0]) ?? 0n) : null
  const out: FarmUserDataByPid = []
  plan.farms.forEach((farm, i) => {
    if (poolLength !== null && BigInt(farm.pid) >= poolLength) return
    const at = head + i * PER_FARM
    const [allowance, tokenBalance, stakedBalance, earnings] = required(
      [bigintResult(results[at]), bigintResult(results[at + 1]), tupleBigint(results[at + 2], 0), bigintResult(results[at + 3])],
      `pid ${farm.pid} for ${plan.account}`,
    )
    out.push({
      pid: farm.pid,
      userData: {
        allowance: allowance.toString(),
        tokenBalance: tokenBalance.toString(),
        stakedBalance: stakedBalance.toString(),
        earnings: earnings.toString(),
      },
    })
  })
  return out
}

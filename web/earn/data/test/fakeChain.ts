import type { BatchReader, ContractRead, ReadResult } from '../reader'
import type { Address, FarmConfig } from '../types'

/** A chain as a table: each answer keyed by "address.function(args)"; anything else reverts. */
export type ChainTable = Record<string, unknown>

export const key = (address: Address, functionName: string, args: readonly unknown[] = []) =>
  `${address.toLowerCase()}.${functionName}(${args.map((a) => String(a).toLowerCase()).join(',')})`

/** A batch reader over the table that counts its rounds. */
export function fakeReader(table: ChainTable): BatchReader & { rounds: ContractRead[][] } {
  const rounds: ContractRead[][] = []
  const read = async (reads: readonly ContractRead[]): Promise<ReadResult[]> => {
    rounds.push([...reads])
    return reads.map((r) => {
      const k = key(r.address, r.functionName, r.args)
      return k in table ? { status: 'success', result: table[k] } : { status: 'failure', error: new Error(`revert ${k}`) }
    })
  }
  return Object.assign(read, { rounds })
}

/** Public answers of a master contract and its farms' pairs, amounts in whole units of each token. */
export function farmChainTable(
  master: Address,
  farms: readonly FarmConfig[],
  o: {
    poolLength: bigint
    perSecond: bigint
    totalAlloc: bigint
    allocPoint: bigint
    tokenReserve: bigint
    quoteReserve: bigint
    lpSupply: bigint
    masterLp: bigint
  },
): ChainTable {
  const E18 = 10n ** 18n
  const t: ChainTable = {
    [key(master, 'poolLength')]: o.poolLength,
    [key(master, 'zoqPerSecond')]: o.perSecond,
    [key(master, 'totalAllocPoint')]: o.totalAlloc,
  }
  for (const f of farms) {
    t[key(f.token.address, 'balanceOf', [f.lpAddress])] = o.tokenReserve * 10n ** BigInt(f.token.decimals)
    t[key(f.quoteToken.address, 'balanceOf', [f.lpAddress])] = o.quoteReserve * 10n ** BigInt(f.quoteToken.decimals)
    t[key(f.lpAddress, 'balanceOf', [master])] = o.masterLp * E18
    t[key(f.lpAddress, 'totalSupply')] = o.lpSupply * E18
    t[key(f.token.address, 'decimals')] = f.token.decimals
    t[key(f.quoteToken.address, 'decimals')] = f.quoteToken.decimals
    t[key(master, 'poolInfo', [BigInt(f.pid)])] = [f.lpAddress, o.allocPoint, 0n, 0n]
  }
  return t
}

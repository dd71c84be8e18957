import type { BatchReader, ContractRead, ReadResult } from '../reader'
import type { Address } from '../types'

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

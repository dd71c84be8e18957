import { ChainId } from './chainId'

/** Short chain names used in the `chain` query key of in-site links. */
export const CHAIN_SHORT_NAMES: Record<ChainId, string> = {
  [ChainId.ETHEREUM]: 'pulse',
}

const chainIdByShortName = new Map<string, ChainId>(Object.entries(CHAIN_SHORT_NAMES).map(([id, name]) => [name, Number(id) as ChainId]))
const lookupCache = new Map<string, ChainId | undefined>()

/** Accepts the short name in any letter case; unknown or empty names give undefined. */
export function chainIdFromShortName(name: string | null | undefined): ChainId | undefined {
  if (typeof name !== 'string' || name === '') return undefined
  if (!lookupCache.has(name)) lookupCache.set(name, chainIdByShortName.get(name.toLowerCase()))
  return lookupCache.get(name)
}

import type { Address, FarmConfig } from '../data/types'

let reported = false

/**
 * A chain's farm configuration from its own chunk; a failed load is logged
 * once per page load and gives no farms.
 */
export async function loadFarmConfig(chainId: number): Promise<FarmConfig[]> {
  try {
    const { chainFarmConfig } = await import('./chainFarmConfig')
    return chainFarmConfig(chainId)
  } catch (error) {
    if (!reported) console.error('Cannot get farm config', error)
    reported = true
    return []
  }
}

/** The special pairs of a chain, from the same chunk. */
export async function loadSpecialPairs(chainId: number): Promise<{ referencePair?: Address; v1Pair?: Address; outsidePair?: Address }> {
  try {
    const { chainSpecialPairs } = await import('./chainFarmConfig')
    return chainSpecialPairs(chainId)
  } catch {
    return {}
  }
}

import type { FarmConfig } from '../data/types'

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

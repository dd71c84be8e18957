import type { FarmConfig } from '../data/types'

let reported = false
let chunk: Promise<(typeof import('./chainFarmConfig'))['chainFarmConfig']> | undefined

/** One fetch of the chunk at a time; a failed one is forgotten so the next load tries again. */
function chunkOnce() {
  // named so the farm pages' shells can ask for it early (scripts/early-rounds.js)
  chunk ??= import(/* webpackChunkName: "farm-config" */ './chainFarmConfig')
    .then((module) => module.chainFarmConfig)
    .catch((error: unknown) => {
      chunk = undefined
      throw error
    })
  return chunk
}

/**
 * A chain's farm configuration from its own chunk; a failed load is logged
 * once per page load and gives no farms.
 */
export async function loadFarmConfig(chainId: number): Promise<FarmConfig[]> {
  try {
    const chainFarmConfig = await chunkOnce()
    return chainFarmConfig(chainId)
  } catch (error) {
    if (!reported) console.error('Cannot get farm config', error)
    reported = true
    return []
  }
}

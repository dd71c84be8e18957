/**
 * Chain heads learned outside the block watcher: a batch a page sent at the
 * latest block while it was still starting answers with the block it ran at.
 * The watcher's first block only arrives after the shell has mounted and its
 * first request has come back; until then every multicall listener counts as
 * loading, even for results already stored at that block.
 */
type HeadListener = (chainId: number, blockNumber: number) => void

const heads = new Map<number, number>()
const listeners = new Set<HeadListener>()

/** Records a head of `chainId` that answered a read; an older or equal one changes nothing. */
export function noteChainHead(chainId: number, blockNumber: number): void {
  if (!Number.isSafeInteger(blockNumber) || blockNumber <= 0 || blockNumber <= (heads.get(chainId) ?? 0)) return
  heads.set(chainId, blockNumber)
  for (const listener of listeners) listener(chainId, blockNumber)
}

/** The newest head recorded for `chainId`, if any. */
export function knownChainHead(chainId: number): number | undefined {
  return heads.get(chainId)
}

/** Calls `listener` with each newer head recorded from now on; returns the unsubscribe. */
export function onChainHead(listener: HeadListener): () => void {
  listeners.add(listener)
  return () => listeners.delete(listener)
}

/**
 * Reads the current state and the state at each past block; a missing block is not asked for
 * and reads as `missing`. The current state needs no block, so it is asked for at once rather
 * than after the look-up.
 */
export async function readAtBlocks<R>(
  read: (block: number | undefined) => Promise<R>,
  blocks: readonly (number | undefined)[] | Promise<readonly (number | undefined)[]>,
  missing: R,
): Promise<R[]> {
  const current = read(undefined)
  // a failure of the current read must not go unobserved while the look-up is pending
  current.catch(() => undefined)
  const past = (await blocks).map((b) => (b === undefined ? Promise.resolve(missing) : read(b)))
  return Promise.all([current, ...past])
}

/** Combines each entity present now with its states one day, two days and one week ago (absent when it did not exist then). */
export function combineStates<F, T>(
  [now, oneDay, twoDay, oneWeek]: readonly ReadonlyMap<string, F>[],
  compute: (current: F, oneDay?: F, twoDay?: F, oneWeek?: F) => T,
): Record<string, T> {
  const result: Record<string, T> = {}
  for (const [key, current] of now) result[key] = compute(current, oneDay?.get(key), twoDay?.get(key), oneWeek?.get(key))
  return result
}

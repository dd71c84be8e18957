/** Reads the current state and the state at each past block; a missing block is not asked for and reads as `missing`. */
export function readAtBlocks<R>(read: (block: number | undefined) => Promise<R>, blocks: readonly (number | undefined)[], missing: R): Promise<R[]> {
  return Promise.all([read(undefined), ...blocks.map((b) => (b === undefined ? Promise.resolve(missing) : read(b)))])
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

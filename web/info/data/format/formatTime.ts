const UNITS: [string, number][] = [
  ['day', 86_400],
  ['hour', 3_600],
  ['minute', 60],
  ['second', 1],
]

/** How long ago a unix time was, in the largest whole unit; "recently" under a minute. */
export function formatTime(unixSeconds: number, nowSeconds: number): string {
  const elapsed = Math.floor(nowSeconds - unixSeconds)
  if (!(elapsed >= 60)) return 'recently'
  for (const [unit, seconds] of UNITS) {
    const count = Math.floor(elapsed / seconds)
    if (count >= 1) return `${count} ${unit}${count === 1 ? '' : 's'} ago`
  }
  return 'recently'
}

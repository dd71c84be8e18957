/** Whether the bar shows after a scroll from `previous` to `current` (px from the top). */
export function nextBarVisibility(visible: boolean, previous: number, current: number, barHeight: number, atBottom: boolean): boolean {
  if (atBottom) return visible
  if (current < previous) return true
  if (current > previous && current > barHeight) return false
  return visible
}

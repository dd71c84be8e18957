/** A route change appends the address; the browser's back action drops the last two. */
export function appendVisit(history: string[], url: string): string[] {
  return [...history, url]
}

export function dropOnBack(history: string[]): string[] {
  return history.slice(0, Math.max(history.length - 2, 0))
}

/** How long after the page's load event other routes' scripts are held back. */
const ROUTE_PREFETCH_DELAY_MS = 2000

interface PrefetchingRouter {
  prefetch: (...args: never[]) => Promise<void>
}

interface LoadingWindow {
  document: { readyState: DocumentReadyState }
  addEventListener: (type: 'load', listener: () => void, options: { once: true }) => void
  setTimeout: (handler: () => void, ms: number) => unknown
}

/**
 * Holds the router's prefetching of other routes until the page has loaded and
 * a short while has passed. A prefetch loads and then evaluates a route's
 * scripts on this thread, so the links of the menu, all in view at once, would
 * otherwise compete with the page's own first figures. A held prefetch runs
 * on release, with its arguments; navigating never waits for it.
 */
export function holdRoutePrefetch(router: PrefetchingRouter, win: LoadingWindow, delayMs = ROUTE_PREFETCH_DELAY_MS): void {
  const prefetch = router.prefetch.bind(router)
  let release!: () => void
  const released = new Promise<void>((resolve) => (release = resolve))
  router.prefetch = (...args) => released.then(() => prefetch(...args))
  const start = () => win.setTimeout(release, delayMs)
  if (win.document.readyState === 'complete') start()
  else win.addEventListener('load', start, { once: true })
}

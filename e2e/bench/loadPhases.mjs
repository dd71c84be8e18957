// Where a page load's time goes before its first figures, read from the page
// itself (Navigation Timing, Resource Timing, the framework's hydration marks,
// long animation frames) and from the browser's own counters (main-thread
// script time). Shared by the first-figures benches; every moment is in
// milliseconds after the page's navigation began (its time origin).

/**
 * Starts watching one page before it navigates: the counters of main-thread
 * work are cumulative per page, so they are read before and after.
 */
export async function watchLoad(context, page) {
  const cdp = await context.newCDPSession(page)
  await cdp.send('Performance.enable')
  const before = await metrics(cdp)
  const startedAt = Date.now()
  return {
    startedAt,
    /**
     * The phases of this load up to `shown` (ms after the time origin), with the
     * bench's own moments of the view's reads (`reads`, same clock) before the figures.
     */
    async phases(shown, reads = {}) {
      const after = await metrics(cdp)
      const page_ = await page.evaluate(readPagePhases, shown)
      await cdp.detach().catch(() => {})
      const busy = (name) => (after[name] - (before[name] ?? 0)) * 1000
      return {
        // Time the bench spent before the browser began the navigation: not part of the page's figure.
        'navigation began (bench clock)': page_.timeOrigin - startedAt,
        ...page_.phases,
        ...reads,
        'figures shown': shown,
        'main-thread script time': busy('ScriptDuration'),
        'main-thread task time': busy('TaskDuration'),
      }
    },
  }
}

async function metrics(cdp) {
  const { metrics: list } = await cdp.send('Performance.getMetrics')
  return Object.fromEntries(list.map((m) => [m.name, m.value]))
}

/** Runs in the page: the moments of the load up to `shown`. */
function readPagePhases(shown) {
  const [nav] = performance.getEntriesByType('navigation')
  const resources = performance.getEntriesByType('resource').filter((r) => r.responseEnd <= shown)
  const scripts = resources.filter((r) => r.initiatorType === 'script' || /\.js(\?|$)/.test(r.name))
  // the framework clears its hydration marks but keeps the measures between them
  const measureEnd = (name) => {
    const m = performance.getEntriesByName(name, 'measure')[0]
    return m ? m.startTime + m.duration : NaN
  }
  const min = (list) => (list.length ? Math.min(...list) : NaN)
  const max = (list) => (list.length ? Math.max(...list) : NaN)
  // Long animation frames name the scripts they ran; their ends show when evaluation finished.
  let frames = []
  try {
    const observer = new PerformanceObserver(() => {})
    observer.observe({ type: 'long-animation-frame', buffered: true })
    frames = observer.takeRecords()
    observer.disconnect()
  } catch {
    // not supported: the moments stay unknown
  }
  const evaluations = frames.flatMap((f) => f.scripts).filter((s) => s.invokerType === 'classic-script' && s.startTime < shown)
  return {
    timeOrigin: performance.timeOrigin,
    phases: {
      'document request sent': nav.requestStart,
      'document first byte': nav.responseStart,
      'document received': nav.responseEnd,
      'document parsed (interactive)': nav.domInteractive,
      'first script requested': min(scripts.map((s) => s.startTime)),
      'last script received': max(scripts.map((s) => s.responseEnd)),
      'scripts requested before figures': scripts.length,
      'last script evaluated': max(evaluations.map((s) => s.startTime + s.duration)),
      'DOMContentLoaded done': nav.domContentLoadedEventEnd,
      'hydration began': measureEnd('Next.js-before-hydration'),
      'hydration done': measureEnd('Next.js-hydration'),
    },
  }
}

const median = (values) => {
  const sorted = values.filter((v) => !Number.isNaN(v)).sort((a, b) => a - b)
  if (sorted.length === 0) return NaN
  const mid = Math.floor(sorted.length / 2)
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2
}

/** Collects the phases of many loads and prints their medians in time order. */
export function phaseTable() {
  const rows = new Map()
  return {
    add(phases) {
      for (const [name, value] of Object.entries(phases)) {
        if (!rows.has(name)) rows.set(name, [])
        rows.get(name).push(value)
      }
    },
    print(indent = '  ') {
      const width = Math.max(...[...rows.keys()].map((n) => n.length))
      for (const [name, values] of rows) {
        const m = median(values)
        const text = Number.isNaN(m) ? 'n/a' : name.includes('requested before') ? String(m) : `${m.toFixed(0)} ms`
        console.log(`${indent}${name.padEnd(width)}  ${text}`)
      }
    },
  }
}

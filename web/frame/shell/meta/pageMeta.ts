export const DEFAULT_TITLE = 'Velkor'
export const TITLE_TEMPLATE = '%s | Velkor'
export const DEFAULT_META_DESCRIPTION = 'Trade, earn, and own crypto on the all-in-one Velkor'
export const SITE_DESCRIPTION = 'Discover Velkor, the leading DEX on Pulsechain with the best rewarding in DeFi.'
export const SITE_OG_TITLE = 'Velkor - A next evolution DeFi exchange on PulseChain'
export const SITE_OG_DESCRIPTION = 'The most decentralized AMM on PulseChain!'
const INFO_DESCRIPTION = 'View statistics for Velkor.'

interface PageMetaRow {
  path: string
  title: string
  description?: string
  matchPrefix: boolean
}

// Order matters for prefix rows: the first matching row wins.
const PAGE_META_ROWS: PageMetaRow[] = [
  { path: '/', title: 'Swap', matchPrefix: false },
  { path: '/swap', title: 'Swap', matchPrefix: true },
  { path: '/add', title: 'Add Pool', matchPrefix: true },
  { path: '/remove', title: 'Remove Pool', matchPrefix: true },
  { path: '/pool', title: 'Pool', matchPrefix: false },
  { path: '/find', title: 'Import Pool', matchPrefix: false },
  { path: '/farms', title: 'Farms', matchPrefix: false },
  { path: '/pools', title: 'Pools', matchPrefix: false },
  { path: '/info', title: 'Overview - Info', description: INFO_DESCRIPTION, matchPrefix: false },
  { path: '/info/pairs', title: 'Pair - Info', description: INFO_DESCRIPTION, matchPrefix: false },
  { path: '/info/tokens', title: 'Token - Info', description: INFO_DESCRIPTION, matchPrefix: false },
]

export interface PageMetaResult {
  title: string
  description: string
}

const cache = new Map<string, PageMetaResult | null>()

/** Title and description for a route path, or null when the site defaults stay. */
export function getPageMeta(path: string): PageMetaResult | null {
  if (!cache.has(path)) {
    const row = PAGE_META_ROWS.find((r) => r.path === path) ?? PAGE_META_ROWS.find((r) => r.matchPrefix && path.startsWith(r.path))
    cache.set(path, row ? { title: row.title, description: row.description ?? DEFAULT_META_DESCRIPTION } : null)
  }
  return cache.get(path) ?? null
}

/** The document title a path gets once the application has rendered. */
export function documentTitle(path: string): string {
  const meta = getPageMeta(path)
  return meta ? TITLE_TEMPLATE.replace('%s', meta.title) : DEFAULT_TITLE
}

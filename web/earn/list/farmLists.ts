import { toDecimal } from '../data/decimal'
import type { Farm } from '../data/types'

/** Which list a route shows: "/earn" the live farms, "/earn/history" the finished ones. */
export type FarmListKind = 'live' | 'finished' | 'archived'

export function farmListKindOf(pathname: string): FarmListKind {
  if (pathname.includes('archived')) return 'archived'
  return pathname.includes('history') ? 'finished' : 'live'
}

const FINISHED = '0X'

const hasStake = (farm: Farm) => toDecimal(farm.userData?.stakedBalance)?.gt(0) ?? false

/**
 * The farms a list shows. Pid 0 never appears; before the public data arrive
 * every configured farm is live with placeholders; a farm whose pid the
 * master contract does not know is left out.
 */
export function listedFarms(farms: readonly Farm[], o: { kind: FarmListKind; poolLength?: number; stakedOnly: boolean }): Farm[] {
  const listed = farms.filter((farm) => {
    if (farm.pid === 0) return false
    if (o.kind === 'archived') return true
    if (o.kind === 'finished') return farm.multiplier === FINISHED
    return farm.multiplier !== FINISHED && (o.poolLength === undefined || farm.pid < o.poolLength)
  })
  return o.stakedOnly ? listed.filter(hasStake) : listed
}

/** Whether the user has stake in a finished farm (the "Finished" tab's dot). */
export const hasStakeInFinishedFarms = (farms: readonly Farm[]) => farms.some((farm) => farm.pid !== 0 && farm.multiplier === FINISHED && hasStake(farm))

// The exchange's Greek tau reads as a Latin t in searches.
const normalise = (text: string) => text.replace(/τ/g, 't').replace(/Τ/g, 'T').toLowerCase()

/** The effective search: the typed text, or the route's `search` value while the box is empty. */
export const effectiveSearch = (typed: string, routeSearch: string | undefined) => (typed !== '' ? typed : (routeSearch ?? ''))

/** Farms whose lower-cased LP symbol contains every word of the search. */
export function searchFarms<T extends Pick<Farm, 'lpSymbol'>>(farms: readonly T[], query: string): T[] {
  const words = normalise(query).trim().split(' ').filter(Boolean)
  if (words.length === 0) return [...farms]
  return farms.filter((farm) => {
    const symbol = normalise(farm.lpSymbol)
    return words.every((word) => symbol.includes(word))
  })
}

export type FarmSortOption = 'hot' | 'apr' | 'earned' | 'liquidity'

export const FARM_SORT_OPTIONS: readonly { label: string; value: FarmSortOption }[] = [
  { label: 'Hot', value: 'hot' },
  { label: 'APR', value: 'apr' },
  { label: 'Earned', value: 'earned' },
  { label: 'Liquidity', value: 'liquidity' },
]

/** A listed farm with the figures the list sorts and shows. */
export interface FarmRowFigures {
  farm: Farm
  apr: number | null
  lpRewardsApr: number
  /** USD staked, or null while unknown. */
  liquidity: number | null
}

const numberOr0 = (value: number | null | undefined) => (value !== null && value !== undefined && Number.isFinite(value) ? value : 0)

/** "Hot" keeps configuration order; the others sort descending, unknown figures last as 0. */
export function sortFarms(rows: readonly FarmRowFigures[], option: FarmSortOption): FarmRowFigures[] {
  const score = (row: FarmRowFigures): number => {
    if (option === 'apr') return numberOr0(row.apr) + numberOr0(row.lpRewardsApr)
    if (option === 'earned') return toDecimal(row.farm.userData?.earnings)?.toNumber() ?? 0
    return numberOr0(row.liquidity)
  }
  if (option === 'hot') return [...rows]
  // Array sort is stable, so ties keep configuration order.
  return [...rows].sort((a, b) => score(b) - score(a))
}

export const FARM_PAGE_SIZE = 13

/** The row limit after the sentinel became fully visible: 13 more while every allowed row is shown. */
export function nextRowLimit(limit: number, shownRows: number): number {
  return limit <= shownRows ? limit + FARM_PAGE_SIZE : limit
}

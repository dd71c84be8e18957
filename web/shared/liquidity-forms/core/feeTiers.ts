import { FeeAmount, MAX_TICK, MIN_TICK, TICK_SPACINGS, nearestUsableTick, type Pool } from '../../../exchange'

export interface FeeTierInfo {
  label: string
  description: string
}

export const FEE_TIERS: Record<FeeAmount, FeeTierInfo> = {
  [FeeAmount.LOWEST]: { label: '0.01', description: 'Best for very stable pairs.' },
  [FeeAmount.LOW]: { label: '0.05', description: 'Best for stable pairs.' },
  [FeeAmount.MEDIUM]: { label: '0.25', description: 'Best for most pairs.' },
  [FeeAmount.HIGH]: { label: '1', description: 'Best for exotic pairs.' },
}

/** A URL value becomes a tier only when it is exactly one of the four; anything else means "no tier". */
export function parseFeeTier(value: string | undefined | null): FeeAmount | undefined {
  if (value === undefined || value === null || !/^\d+$/.test(value)) return undefined
  const fee = Number(value)
  return fee in FEE_TIERS ? (fee as FeeAmount) : undefined
}

export interface ZoomLevels {
  initialMin: number
  initialMax: number
  min: number
  max: number
}

export const ZOOM_LEVELS: Record<FeeAmount, ZoomLevels> = {
  [FeeAmount.LOWEST]: { initialMin: 0.999, initialMax: 1.001, min: 0.00001, max: 1.5 },
  [FeeAmount.LOW]: { initialMin: 0.999, initialMax: 1.001, min: 0.00001, max: 1.5 },
  [FeeAmount.MEDIUM]: { initialMin: 0.5, initialMax: 2, min: 0.00001, max: 20 },
  [FeeAmount.HIGH]: { initialMin: 0.5, initialMax: 2, min: 0.00001, max: 20 },
}

const zoom = (initialMin: number, initialMax: number, min: number, max: number): ZoomLevels => ({ initialMin, initialMax, min, max })
const ONE_SIDE = zoom(1, 1000, 0.00001, 1000)

/** The preset from (about) the price up to a thousandfold: a position that sells the base as its price rises. */
export const ONE_SIDE_SELL_KEY = 98

export const RANGE_PRESETS: Record<FeeAmount, Record<number, ZoomLevels>> = {
  [FeeAmount.LOWEST]: { 0.1: zoom(0.999, 1.001, 0.00001, 1.5), 0.5: zoom(0.995, 1.005, 0.00001, 1.5), 1: zoom(0.99, 1.01, 0.00001, 1.5), 98: ONE_SIDE },
  [FeeAmount.LOW]: { 5: zoom(0.95, 1.054, 0.00001, 1.5), 10: zoom(0.9, 1.11, 0.00001, 1.5), 20: zoom(0.8, 1.25, 0.00001, 1.5), 98: ONE_SIDE },
  [FeeAmount.MEDIUM]: { 10: zoom(0.9, 1.11, 0.00001, 20), 20: zoom(0.8, 1.25, 0.00001, 20), 50: ZOOM_LEVELS[FeeAmount.MEDIUM], 98: ONE_SIDE },
  [FeeAmount.HIGH]: {
    10: zoom(0.9, 1.1, 0.00001, 1.5),
    20: zoom(0.8, 1.25, 0.00001, 20),
    50: ZOOM_LEVELS[FeeAmount.HIGH],
    98: zoom(0.98, 1000, 0.00001, 1000),
  },
}

export const FULL_RANGE_KEY = 100

/** The preset buttons of a tier, in numeric order, with their labels; `only` narrows them to those keys. */
export function rangePresetButtons(fee: FeeAmount, only?: readonly number[]): { key: number; label: string; zoom: ZoomLevels }[] {
  return Object.entries(RANGE_PRESETS[fee])
    .map(([key, levels]) => ({ key: Number(key), zoom: levels }))
    .filter(({ key }) => !only || only.includes(key))
    .sort((a, b) => a.key - b.key)
    .map(({ key, zoom: levels }) => ({ key, zoom: levels, label: key === ONE_SIDE_SELL_KEY ? 'One Side Sell 1000x' : `${key}% buy/sell` }))
}

/** Both bounds as multiples of the current price, as the range inputs take them (8 significant digits). */
export function presetRangeTexts(currentPrice: number, levels: ZoomLevels, invertPrice: boolean): { left: string; right: string } {
  const price = invertPrice ? 1 / currentPrice : currentPrice
  const text = (factor: number) => String(Number((price * factor).toPrecision(8)))
  return { left: text(levels.initialMin), right: text(levels.initialMax) }
}

/** A preset's bound texts around a pool's current price (8 significant digits), as clicking it types them. */
export function presetRangeTextsForPool(pool: Pool, levels: ZoomLevels, invertPrice: boolean): { left: string; right: string } {
  return presetRangeTexts(Number(pool.token0Price.toSignificant(8)), levels, invertPrice)
}

/** The lowest and highest ticks a position of this tier may use. */
export function limitTicks(fee: FeeAmount): { lower: number; upper: number } {
  const spacing = TICK_SPACINGS[fee]
  return { lower: nearestUsableTick(MIN_TICK, spacing), upper: nearestUsableTick(MAX_TICK, spacing) }
}

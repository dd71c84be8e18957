import { breakpointMap } from '../theme/themes'

export interface BreakpointFlags {
  isXs: boolean
  isSm: boolean
  isMd: boolean
  isLg: boolean
  isXl: boolean
  isXxl: boolean
  isMobile: boolean
  isTablet: boolean
  isDesktop: boolean
}

/** Flags for a window width; xxl starts at the xl boundary (1080 px). */
export function breakpointFlags(width: number): BreakpointFlags {
  const isXs = width < breakpointMap.xs
  const isSm = width >= breakpointMap.xs && width < breakpointMap.sm
  const isMd = width >= breakpointMap.sm && width < breakpointMap.md
  const isLg = width >= breakpointMap.md && width < breakpointMap.lg
  const isXl = width >= breakpointMap.lg && width < breakpointMap.xl
  const isXxl = width >= breakpointMap.xl
  return { isXs, isSm, isMd, isLg, isXl, isXxl, isMobile: isXs || isSm, isTablet: isMd || isLg, isDesktop: isXl || isXxl }
}

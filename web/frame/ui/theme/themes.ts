export const breakpointMap = { xs: 370, sm: 576, md: 852, lg: 968, xl: 1080, xxl: 1200 } as const

export const mediaQueries = {
  xs: '@media screen and (min-width: 370px)',
  sm: `@media screen and (min-width: ${breakpointMap.sm}px)`,
  md: `@media screen and (min-width: ${breakpointMap.md}px)`,
  lg: `@media screen and (min-width: ${breakpointMap.lg}px)`,
  xl: `@media screen and (min-width: ${breakpointMap.xl}px)`,
  xxl: `@media screen and (min-width: ${breakpointMap.xxl}px)`,
} as const

export const zIndices = { ribbon: 9, dropdown: 10, modal: 100 } as const

const base = {
  siteWidth: 1200,
  breakpoints: Object.values(breakpointMap).map((px) => `${px}px`),
  mediaQueries,
  zIndices,
}

// Colours live in CSS variables chosen by data-theme (styles/globals.css);
// the theme objects only say which one is active and hold the shared scales.
export const lightTheme = { ...base, isDark: false }
export const darkTheme = { ...base, isDark: true }

export type VelkorTheme = typeof lightTheme

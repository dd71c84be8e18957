import { useTheme } from 'next-themes'
import { useEffect } from 'react'
import { hasThemeCookie, writeThemeCookie } from './themeCookie'

/** Writes the "theme" cookie once at start when there is none yet. */
export function ThemeCookieUpdater() {
  const { resolvedTheme } = useTheme()
  useEffect(() => {
    if (resolvedTheme && !hasThemeCookie()) writeThemeCookie(resolvedTheme === 'dark' ? 'dark' : 'light')
  }, [resolvedTheme])
  return null
}

import type { MenuItem } from './menuConfig'

export function getActiveMenuItem(pathname: string, menu: MenuItem[]): MenuItem | undefined {
  return menu.find((item) => pathname.startsWith(item.href) || item.items?.some((sub) => pathname.startsWith(sub.href)))
}

export function getActiveSubMenuItem(menuItem: MenuItem | undefined, pathname: string): MenuItem | undefined {
  const matches = menuItem?.items?.filter((sub) => pathname.startsWith(sub.href)) ?? []
  return matches.reduce<MenuItem | undefined>((best, sub) => (!best || sub.href.length > best.href.length ? sub : best), undefined)
}

import Cookies from 'js-cookie'

/** The site's parent domain ("a.b.example" → ".b.example"); none for localhost or an IP address. */
export function parentDomain(hostname: string): string | undefined {
  if (!hostname.includes('.') || /^[0-9.]+$/.test(hostname) || hostname.includes(':')) return undefined
  const parts = hostname.split('.')
  return parts.length > 2 ? `.${parts.slice(-2).join('.')}` : `.${hostname}`
}

export function writeThemeCookie(theme: 'dark' | 'light') {
  if (typeof window === 'undefined') return
  const domain = parentDomain(window.location.hostname)
  Cookies.set('theme', theme, { ...(domain ? { domain } : {}), sameSite: 'lax' })
}

export function hasThemeCookie(): boolean {
  return typeof document !== 'undefined' && Cookies.get('theme') !== undefined
}

import { useEffect } from 'react'

/** Copies the user-agent string into the document, for styles that target a browser. */
export function useUserAgent() {
  useEffect(() => {
    document.documentElement.setAttribute('data-useragent', window.navigator.userAgent)
  }, [])
}

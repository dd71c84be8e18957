import { useEffect } from 'react'

/** Info pages open at the top. */
export function useScrollToTop(key?: unknown) {
  useEffect(() => {
    window.scrollTo(0, 0)
  }, [key])
}

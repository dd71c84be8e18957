import { useEffect, useRef } from 'react'

/** Calls back on scroll at most once per interval, and once more at the end of a burst. */
export function useThrottledScroll(callback: () => void, intervalMs = 200) {
  const saved = useRef(callback)
  saved.current = callback
  useEffect(() => {
    let last = 0
    let trailing: ReturnType<typeof setTimeout> | undefined
    const onScroll = () => {
      const now = Date.now()
      clearTimeout(trailing)
      if (now - last >= intervalMs) {
        last = now
        saved.current()
      } else {
        trailing = setTimeout(() => {
          last = Date.now()
          saved.current()
        }, intervalMs)
      }
    }
    window.addEventListener('scroll', onScroll, { passive: true })
    return () => {
      window.removeEventListener('scroll', onScroll)
      clearTimeout(trailing)
    }
  }, [intervalMs])
}

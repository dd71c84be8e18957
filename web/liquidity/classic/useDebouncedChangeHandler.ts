import { useCallback, useEffect, useRef, useState } from 'react'

/**
 * A local copy of `value` that follows every change at once, and calls
 * `onChange` only once it has rested for `delay` ms: a dragged slider then
 * recomputes amounts once, not at every step. A change of `value` from
 * outside replaces the local copy and drops a pending call.
 */
export function useDebouncedChangeHandler<T>(value: T, onChange: (value: T) => void, delay = 100): [T, (value: T) => void] {
  const [local, setLocal] = useState(value)
  const timer = useRef<ReturnType<typeof setTimeout>>()

  useEffect(() => {
    clearTimeout(timer.current)
    setLocal(value)
  }, [value])
  useEffect(() => () => clearTimeout(timer.current), [])

  const set = useCallback(
    (next: T) => {
      setLocal(next)
      clearTimeout(timer.current)
      timer.current = setTimeout(() => onChange(next), delay)
    },
    [onChange, delay],
  )
  return [local, set]
}

import { useEffect, useState, type ComponentType } from 'react'

export interface LazyPart<P> {
  (props: P): JSX.Element | null
  /** Starts (or joins) the download; resolves once the part renders at once. */
  load: () => Promise<void>
}

/**
 * A component whose code is fetched the first time it mounts (or when
 * `load` is called ahead of that), so it stays out of the first load. Until
 * the code is in it renders nothing; once it is in, every later mount renders
 * synchronously, with no suspense boundary needed around it.
 */
export function lazyPart<P extends object>(importer: () => Promise<ComponentType<P>>): LazyPart<P> {
  let loaded: ComponentType<P> | undefined
  let pending: Promise<void> | undefined
  const load = () =>
    (pending ??= importer().then(
      (component) => {
        loaded = component
      },
      (error) => {
        // A failed download is tried again by the next mount.
        pending = undefined
        throw error
      },
    ))

  function Part(props: P) {
    const [, setLoads] = useState(0)
    useEffect(() => {
      if (loaded) return undefined
      let live = true
      load()
        .then(() => live && setLoads((n) => n + 1))
        .catch((error) => console.error('Failed to load part of the page:', error))
      return () => {
        live = false
      }
    }, [])
    const Loaded = loaded
    return Loaded ? <Loaded {...props} /> : null
  }
  Part.load = load
  return Part
}

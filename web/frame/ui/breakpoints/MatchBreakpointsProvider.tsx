import { createContext, useContext, useEffect, useState, type ReactNode } from 'react'
import { breakpointFlags, type BreakpointFlags } from './breakpointFlags'

const MatchBreakpointsContext = createContext<BreakpointFlags | undefined>(undefined)

// Before the first measurement (and during the static export) the page is laid out as desktop.
const INITIAL_WIDTH = 1200

export function MatchBreakpointsProvider({ children }: { children: ReactNode }) {
  const [flags, setFlags] = useState(() => breakpointFlags(INITIAL_WIDTH))
  useEffect(() => {
    const update = () => setFlags(breakpointFlags(window.innerWidth))
    update()
    window.addEventListener('resize', update)
    return () => window.removeEventListener('resize', update)
  }, [])
  return <MatchBreakpointsContext.Provider value={flags}>{children}</MatchBreakpointsContext.Provider>
}

export function useMatchBreakpoints(): BreakpointFlags {
  const flags = useContext(MatchBreakpointsContext)
  if (flags === undefined) throw new Error('Match Breakpoint context is undefined')
  return flags
}

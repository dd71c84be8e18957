import type { NextPage } from 'next'
import type { ComponentType, ReactNode } from 'react'

/** Options a page component may carry for the shell. */
export type PageWithOptions<P = object> = NextPage<P> & {
  Layout?: ComponentType<{ children?: ReactNode }>
  pure?: boolean
}

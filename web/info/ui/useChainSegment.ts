import { useRouter } from 'next/router'

/** The `chainName` route segment of the current page, when the route has one. */
export function useChainSegment(): string | undefined {
  const { query } = useRouter()
  const segment = query.chainName
  return typeof segment === 'string' && segment !== '' ? segment : undefined
}

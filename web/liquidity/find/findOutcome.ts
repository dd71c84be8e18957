import { PoolState } from '../../shared/liquidity'

export type FindOutcome = 'held' | 'no-balance' | 'not-found' | 'invalid' | 'loading' | 'select' | 'connect'

/** What the finder shows for the lookup of its two currencies, in the order the checks apply. */
export function findOutcome(args: { hasBoth: boolean; connected: boolean; state: PoolState; balance: bigint | undefined }): FindOutcome {
  if (!args.hasBoth) return args.connected ? 'select' : 'connect'
  switch (args.state) {
    case PoolState.EXISTS:
      return (args.balance ?? 0n) > 0n ? 'held' : 'no-balance'
    case PoolState.NOT_EXISTS:
      return 'not-found'
    case PoolState.INVALID:
      return 'invalid'
    default:
      return 'loading'
  }
}

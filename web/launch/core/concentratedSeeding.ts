import { FeeAmount } from '../../exchange'
import { ONE_SIDE_SELL_KEY } from '../../shared/liquidity-forms/core/feeTiers'

/** The concentrated pool a launch seeds is the 1 % tier: a new token's price moves far and fast. */
export const SEEDING_FEE = FeeAmount.HIGH

/**
 * Besides "Full Range", the only range offered: from about the opening price up to a
 * thousandfold, so the deposit is almost all the new token, sold as its price rises.
 */
export const SEEDING_RANGE_PRESETS: readonly number[] = [ONE_SIDE_SELL_KEY]

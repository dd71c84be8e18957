import { bench, describe } from 'vitest'
import { Percent, TradeType } from '../../exchange'
import { swapCallParameters } from './swapCallParameters'
import { PLS, TA, TB, TC, TD, WPLS, route, stable, trade, v2, v3 } from './trades.fixture'

// Encoding happens once per confirmation, so these figures only guard against a pathological slowdown.
const SLIPPAGE = new Percent(50n, 10000n)
const options = { slippageTolerance: SLIPPAGE, recipient: TA.address, deadlineOrPreviousBlockhash: '1900000000' }
const single = trade(TradeType.EXACT_INPUT, [route([v3(TA, TB, 500)], TA, TB, 10n ** 21n, 10n ** 20n)])
const split = trade(TradeType.EXACT_INPUT, [
  route([v3(WPLS, TB, 500)], PLS, TB, 4n * 10n ** 20n, 10n ** 20n, 40),
  route([v2(WPLS, TC), v3(TC, TB, 100)], PLS, TB, 3n * 10n ** 20n, 10n ** 20n, 30),
  route([v2(WPLS, TD), stable([TD, TA]), v3(TA, TB, 2500)], PLS, TB, 2n * 10n ** 20n, 10n ** 20n, 20),
  route([v2(WPLS, TB)], PLS, TB, 10n ** 20n, 10n ** 20n, 10),
])

describe('smart-router encoding', () => {
  bench('one concentrated pool', () => {
    swapCallParameters(single, options)
  })
  bench('native in, four routes of every leg kind, aggregated check', () => {
    swapCallParameters(split, options)
  })
})

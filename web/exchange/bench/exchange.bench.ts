import { bench, describe } from 'vitest'
import { Pair } from '../classic/pair'
import { ERC20Token } from '../currency/erc20Token'
import { CurrencyAmount } from '../fractions/currencyAmount'
import { encodeSqrtRatioX96 } from '../v3/encodeSqrtRatioX96'
import { FeeAmount, MAX_TICK, MIN_TICK } from '../v3/internalConstants'
import { nearestUsableTick } from '../v3/nearestUsableTick'
import { Pool } from '../v3/pool'
import { Position } from '../v3/position'
import { TickMath } from '../v3/tickMath'

const E18 = 10n ** 18n
const tokenA = new ERC20Token(369, '0x0000000000000000000000000000000000000001', 18, 'A')
const tokenB = new ERC20Token(369, '0x0000000000000000000000000000000000000002', 6, 'B')

const pair = new Pair(CurrencyAmount.fromRawAmount(tokenA, 1_234_567n * E18), CurrencyAmount.fromRawAmount(tokenB, 2_469_134n * 10n ** 6n))
const pairInput = CurrencyAmount.fromRawAmount(tokenA, 1234n * E18)

// Ten nested ranges below the price plus a full range: a large enough sale of token A crosses all ten lower bounds.
const ticks: { index: number; liquidityGross: bigint; liquidityNet: bigint }[] = []
const full = 50n * E18
ticks.push({ index: nearestUsableTick(MIN_TICK, 10), liquidityGross: full, liquidityNet: full })
for (let k = 1; k <= 10; k++) {
  ticks.push({ index: -100 * k, liquidityGross: E18, liquidityNet: E18 }, { index: 100 * k, liquidityGross: E18, liquidityNet: -E18 })
}
ticks.push({ index: nearestUsableTick(MAX_TICK, 10), liquidityGross: full, liquidityNet: -full })
ticks.sort((x, y) => x.index - y.index)
const pool = new Pool(tokenA, tokenB, FeeAmount.LOW, encodeSqrtRatioX96(1n, 1n), full + 10n * E18, 0, ticks)
let crossingInput = CurrencyAmount.fromRawAmount(tokenA, 0n)

const sqrtRatios = Array.from({ length: 1024 }, (_, i) => TickMath.getSqrtRatioAtTick(-880000 + i * 1719))
const tickSamples = Array.from({ length: 1024 }, (_, i) => -880000 + i * 1719)
let cursor = 0

describe('exchange math hot paths', async () => {
  // the input that takes the price just past the tenth lower bound (tick −1000)
  const toLimit = await pool.swap(true, 10n ** 30n, TickMath.getSqrtRatioAtTick(-1005))
  crossingInput = CurrencyAmount.fromRawAmount(tokenA, 10n ** 30n - toLimit.amountSpecifiedRemaining)
  const [, after] = await pool.getOutputAmount(crossingInput)
  if (!(after.tickCurrent < -1000 && after.liquidity === full)) throw new Error('benchmark pool does not cross 10 ticks')

  bench('V2 Pair.getOutputAmount', () => {
    pair.getOutputAmount(pairInput)
  })

  bench('V3 exact-input swap crossing 10 initialised ticks', async () => {
    await pool.getOutputAmount(crossingInput)
  })

  bench('TickMath.getSqrtRatioAtTick', () => {
    TickMath.getSqrtRatioAtTick(tickSamples[cursor++ & 1023])
  })

  bench('TickMath.getTickAtSqrtRatio', () => {
    TickMath.getTickAtSqrtRatio(sqrtRatios[cursor++ & 1023])
  })

  bench('Position.fromAmounts', () => {
    Position.fromAmounts({ pool, tickLower: -500, tickUpper: 700, amount0: 123n * E18, amount1: 456n * 10n ** 6n, useFullPrecision: true })
  })
})

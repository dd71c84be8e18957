import type { Address } from 'viem'
import { beforeAll, describe, expect, it } from 'vitest'
import type { Token } from '../../currency/token'
import { CurrencyAmount } from '../../fractions/currencyAmount'
import { FeeAmount, MAX_SQRT_RATIO, MAX_TICK, MIN_SQRT_RATIO, MIN_TICK, TICK_SPACINGS } from '../../v3/internalConstants'
import { nearestUsableTick } from '../../v3/nearestUsableTick'
import { Pool } from '../../v3/pool'
import { Position } from '../../v3/position'
import { TickMath } from '../../v3/tickMath'
import { maxLiquidityForAmounts } from '../../v3/maxLiquidityForAmounts'
import { MaxUint128, MaxUint256 } from '../../constants'
import { ABI, loadDevnet, seededRandom } from './chain'

const devnet = loadDevnet()
const { publicClient, account, token, contract, write } = devnet
const random = seededRandom(Number(process.env.EXCHANGE_DIFF_SEED ?? 20261215) + 2)
const FEES = [FeeAmount.LOWEST, FeeAmount.LOW, FeeAmount.MEDIUM, FeeAmount.HIGH]
const DEADLINE = 2n ** 40n

/** A random square-root price anywhere in the valid range, spread over every magnitude. */
function randomSqrtRatio(): bigint {
  const bits = 32 + Math.floor(random() * 128)
  let value = 0n
  for (let i = 0; i < bits; i += 30) value = (value << 30n) | BigInt(Math.floor(random() * 2 ** 30))
  value &= (1n << BigInt(bits)) - 1n
  if (value < MIN_SQRT_RATIO) return MIN_SQRT_RATIO + value
  return value >= MAX_SQRT_RATIO ? MAX_SQRT_RATIO - 1n - (value % 1000n) : value
}

// Pairs of the built-in test tokens that neither the seed nor the other differential tests use.
function freshPairs(): [string, string][] {
  const used = new Set(devnet.settings.devnet.pools.map((p) => [...p.tokens].sort().join('/')))
  used.add(['usdt', 'weth'].join('/'))
  const keys = Object.keys(devnet.settings.tokens).filter((k) => !['wpls', 'bytes32token'].includes(k))
  const pairs: [string, string][] = []
  for (let i = 0; i < keys.length; i++)
    for (let j = i + 1; j < keys.length; j++) if (!used.has([keys[i], keys[j]].sort().join('/'))) pairs.push([keys[i], keys[j]])
  return pairs
}

describe('extreme prices against the chain', () => {
  const initialised: { pool: Pool; address: Address }[] = []
  const tickMismatches: string[] = []

  beforeAll(async () => {
    const factory = contract('v3Factory')
    const pairs = freshPairs()
    const ratios = [MIN_SQRT_RATIO, MIN_SQRT_RATIO + 1n, MAX_SQRT_RATIO - 1n, MAX_SQRT_RATIO - 2n]
    for (const tick of [MIN_TICK + 1, -500000, -1, 0, 1, 300000, MAX_TICK - 1]) {
      const at = TickMath.getSqrtRatioAtTick(tick)
      ratios.push(at, at - 1n, at + 1n)
    }
    while (ratios.length < pairs.length * 2) ratios.push(randomSqrtRatio())
    let n = 0
    for (const [keyA, keyB] of pairs) {
      for (const fee of [FEES[n % 4], FEES[(n + 2) % 4]]) {
        const sqrtRatio = ratios[n++]
        if (sqrtRatio === undefined) break
        const [a, b] = [token(keyA), token(keyB)]
        await write(factory, ABI.v3Factory, 'createPool', [a.address, b.address, fee])
        const address = await publicClient.readContract({ address: factory, abi: ABI.v3Factory, functionName: 'getPool', args: [a.address, b.address, fee] })
        expect(address).toBe(Pool.getAddress(a, b, fee))
        await write(address, ABI.pool, 'initialize', [sqrtRatio])
        const [sqrtPriceX96, tick] = await publicClient.readContract({ address, abi: ABI.pool, functionName: 'slot0' })
        const local = TickMath.getTickAtSqrtRatio(sqrtRatio)
        if (tick !== local || sqrtPriceX96 !== sqrtRatio) tickMismatches.push(`ratio ${sqrtRatio}: local tick ${local} chain ${tick}`)
        initialised.push({ pool: new Pool(a, b, fee, sqrtPriceX96, 0n, tick), address })
      }
    }
  })

  it('the pool contract puts every initial price, extremes included, at the tick getTickAtSqrtRatio gives', () => {
    expect(initialised.length).toBeGreaterThan(60)
    expect(tickMismatches).toEqual([])
  })

  it('positions at extreme prices take what the model predicts, and quotes there match the quoter', async () => {
    const positionManager = contract('positionManager')
    const problems: string[] = []
    const minted = new Set<string>()
    let mintsTaken = 0
    for (const { pool, address } of initialised.filter((_, i) => i % 3 === 0)) {
      for (const t of [pool.token0, pool.token1]) {
        if (minted.has(t.address)) continue
        await write(t.address, ABI.erc20, 'mint', [account, 10n ** 60n])
        await write(t.address, ABI.erc20, 'approve', [positionManager, 2n ** 256n - 1n])
        minted.add(t.address)
      }
      const spacing = TICK_SPACINGS[pool.fee]
      const lower = nearestUsableTick(Math.max(MIN_TICK, pool.tickCurrent - 40 * spacing), spacing)
      const upper = Math.max(lower + spacing, nearestUsableTick(Math.min(MAX_TICK, pool.tickCurrent + 40 * spacing), spacing))
      const ranges: [number, number][] = [
        [nearestUsableTick(MIN_TICK, spacing), nearestUsableTick(MAX_TICK, spacing)],
        [lower, upper],
      ]
      for (const [tickLower, tickUpper] of ranges) {
        // desired amounts from a target liquidity: far larger ones make the manager's per-token liquidity overflow 128 bits
        const target = new Position({ pool, tickLower, tickUpper, liquidity: 10n ** BigInt(18 + Math.floor(random() * 8)) }).mintAmounts
        const amount0 = target.amount0 + BigInt(Math.floor(random() * 1000))
        const amount1 = target.amount1 + BigInt(Math.floor(random() * 1000))
        const predicted = Position.fromAmounts({ pool, tickLower, tickUpper, amount0, amount1, useFullPrecision: false })
        let chain: string
        try {
          const [, liquidity, taken0, taken1] = await write<[bigint, bigint, bigint, bigint]>(positionManager, ABI.positionManager, 'mint', [
            {
              token0: pool.token0.address,
              token1: pool.token1.address,
              fee: pool.fee,
              tickLower,
              tickUpper,
              amount0Desired: amount0,
              amount1Desired: amount1,
              amount0Min: 0n,
              amount1Min: 0n,
              recipient: account,
              deadline: DEADLINE,
            },
          ])
          chain = `${liquidity} ${taken0} ${taken1}`
          mintsTaken++
        } catch (error) {
          chain = `reverted ${(error as Error).message.slice(0, 120)}`
        }
        const local = managerRefuses(pool, tickLower, tickUpper, amount0, amount1)
          ? 'reverted'
          : `${predicted.liquidity} ${predicted.mintAmounts.amount0} ${predicted.mintAmounts.amount1}`
        if (chain.split(' The contract')[0] !== local)
          problems.push(`tick ${pool.tickCurrent} fee ${pool.fee} [${tickLower}, ${tickUpper}]: local ${local} chain ${chain}`)
      }
      // quotes in both directions against the liquidity just added
      const ticks = await Promise.all(
        [...new Set(ranges.flat())]
          .sort((x, y) => x - y)
          .map(async (index) => {
            const state = await publicClient.readContract({ address, abi: ABI.pool, functionName: 'ticks', args: [index] })
            return { index, liquidityGross: state[0], liquidityNet: state[1] }
          }),
      )
      const [[sqrtPriceX96, tick], liquidity] = await Promise.all([
        publicClient.readContract({ address, abi: ABI.pool, functionName: 'slot0' }),
        publicClient.readContract({ address, abi: ABI.pool, functionName: 'liquidity' }),
      ])
      const live = new Pool(
        pool.token0,
        pool.token1,
        pool.fee,
        sqrtPriceX96,
        liquidity,
        tick,
        ticks.filter((t) => t.liquidityGross > 0n),
      )
      for (const tokenIn of [live.token0, live.token1]) {
        const amount = 10n ** BigInt(6 + Math.floor(random() * 20))
        problems.push(...(await compareExactInput(live, tokenIn, amount)))
      }
    }
    expect(problems).toEqual([])
    expect(mintsTaken).toBeGreaterThan(initialised.length / 3)
  })
})

/**
 * The position manager computes the liquidity of each token separately and
 * casts each to 128 bits before taking the smaller, and the pool refuses zero
 * liquidity: near the price bounds a mint the model sizes fine reverts there.
 */
function managerRefuses(pool: Pool, tickLower: number, tickUpper: number, amount0: bigint, amount1: bigint): boolean {
  const [a, b, p] = [TickMath.getSqrtRatioAtTick(tickLower), TickMath.getSqrtRatioAtTick(tickUpper), pool.sqrtRatioX96]
  const from0 = maxLiquidityForAmounts(p, a, b, amount0, MaxUint256, false)
  const from1 = maxLiquidityForAmounts(p, a, b, MaxUint256, amount1, false)
  const used = p <= a ? [from0] : p < b ? [from0, from1] : [from1]
  return used.some((l) => l > MaxUint128) || maxLiquidityForAmounts(p, a, b, amount0, amount1, false) === 0n
}

async function compareExactInput(pool: Pool, tokenIn: Token, amount: bigint): Promise<string[]> {
  const tokenOut = tokenIn.equals(pool.token0) ? pool.token1 : pool.token0
  // a pool already at its price limit in this direction cannot move; both sides refuse
  let local: string
  try {
    const [out, after] = await pool.getOutputAmount(CurrencyAmount.fromRawAmount(tokenIn, amount))
    local = `${out.quotient} ${after.sqrtRatioX96}`
  } catch {
    local = 'reverted'
  }
  let chain: string
  try {
    const { result } = await publicClient.simulateContract({
      address: contract('v3Quoter'),
      abi: ABI.quoter,
      gas: 1_000_000_000n,
      functionName: 'quoteExactInputSingle',
      args: [{ tokenIn: tokenIn.address, tokenOut: tokenOut.address, amountIn: amount, fee: pool.fee, sqrtPriceLimitX96: 0n }],
    })
    chain = `${result[0]} ${result[1]}`
  } catch {
    chain = 'reverted'
  }
  // the quoter refuses swaps that move only through empty ranges (nothing paid, nothing received); locally they yield 0
  if (chain === 'reverted' && local.startsWith('0 ')) return []
  return local === chain ? [] : [`tick ${pool.tickCurrent} fee ${pool.fee} ${amount} ${tokenIn.symbol} in: local ${local} chain ${chain}`]
}

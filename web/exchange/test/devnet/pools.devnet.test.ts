import type { Address } from 'viem'
import { beforeAll, describe, expect, it } from 'vitest'
import type { Token } from '../../currency/token'
import { CurrencyAmount } from '../../fractions/currencyAmount'
import { Percent } from '../../fractions/percent'
import { encodeSqrtRatioX96 } from '../../v3/encodeSqrtRatioX96'
import { FeeAmount, MAX_TICK, MIN_TICK, TICK_SPACINGS } from '../../v3/internalConstants'
import { nearestUsableTick } from '../../v3/nearestUsableTick'
import { Pool } from '../../v3/pool'
import { Position } from '../../v3/position'
import { Tick } from '../../v3/tick'
import { TickListDataProvider } from '../../v3/tickDataProvider'
import { ABI, loadDevnet, logUniform, seededRandom } from './chain'

const devnet = loadDevnet()
const { publicClient, account, token, contract, write } = devnet
const FEES = [FeeAmount.LOWEST, FeeAmount.LOW, FeeAmount.MEDIUM, FeeAmount.HIGH]
const DEADLINE = 2n ** 40n
const SEED = Number(process.env.EXCHANGE_DIFF_SEED ?? 20261215)
const QUOTES_PER_CASE = Number(process.env.EXCHANGE_DIFF_QUOTES ?? 12)
const random = seededRandom(SEED)

interface MintedPosition {
  tokenId: bigint
  tickLower: number
  tickUpper: number
  liquidity: bigint
}

/** What the chain's pool holds, read back as our model. */
async function readPool(address: Address, tokenA: Token, tokenB: Token, fee: FeeAmount, tickIndexes: number[]): Promise<Pool> {
  const [[sqrtPriceX96, tick], liquidity] = await Promise.all([
    publicClient.readContract({ address, abi: ABI.pool, functionName: 'slot0' }),
    publicClient.readContract({ address, abi: ABI.pool, functionName: 'liquidity' }),
  ])
  const unique = [...new Set(tickIndexes)].sort((x, y) => x - y)
  const states = await Promise.all(unique.map((index) => publicClient.readContract({ address, abi: ABI.pool, functionName: 'ticks', args: [index] })))
  const ticks = unique.map((index, i) => new Tick({ index, liquidityGross: states[i][0], liquidityNet: states[i][1] })).filter((t) => t.liquidityGross > 0n)
  return new Pool(tokenA, tokenB, fee, sqrtPriceX96, liquidity, tick, ticks)
}

async function quoteOnChain(pool: Pool, tokenIn: Token, amount: bigint, exactInput: boolean): Promise<{ amount: bigint; sqrtAfter: bigint } | 'reverted'> {
  const tokenOut = tokenIn.equals(pool.token0) ? pool.token1 : pool.token0
  try {
    // walking a drained pool to the price limit costs more gas than a node allows a call by default
    const { result } = exactInput
      ? await publicClient.simulateContract({
          address: contract('v3Quoter'),
          abi: ABI.quoter,
          gas: 1_000_000_000n,
          functionName: 'quoteExactInputSingle',
          args: [{ tokenIn: tokenIn.address, tokenOut: tokenOut.address, amountIn: amount, fee: pool.fee, sqrtPriceLimitX96: 0n }],
        })
      : await publicClient.simulateContract({
          address: contract('v3Quoter'),
          abi: ABI.quoter,
          gas: 1_000_000_000n,
          functionName: 'quoteExactOutputSingle',
          args: [{ tokenIn: tokenIn.address, tokenOut: tokenOut.address, amount, fee: pool.fee, sqrtPriceLimitX96: 0n }],
        })
    return { amount: result[0], sqrtAfter: result[1] }
  } catch {
    return 'reverted'
  }
}

async function quoteLocally(
  pool: Pool,
  tokenIn: Token,
  amount: bigint,
  exactInput: boolean,
): Promise<{ amount: bigint; sqrtAfter: bigint; after: Pool } | 'reverted'> {
  const tokenOut = tokenIn.equals(pool.token0) ? pool.token1 : pool.token0
  try {
    const [result, after] = exactInput
      ? await pool.getOutputAmount(CurrencyAmount.fromRawAmount(tokenIn, amount))
      : await pool.getInputAmount(CurrencyAmount.fromRawAmount(tokenOut, amount))
    return { amount: result.quotient, sqrtAfter: after.sqrtRatioX96, after }
  } catch (error) {
    if ((error as Error).message !== 'Invariant failed') throw error
    return 'reverted'
  }
}

interface QuoteComparison {
  mismatches: string[]
  /** quotes that both sides refused (exact output beyond the liquidity) */
  refused: number
  /** quotes whose swap crossed at least one initialised tick */
  crossing: number
}

/** Compares local and on-chain quotes for random amounts in both directions and both trade types. */
async function compareQuotes(pool: Pool, maxIn: [bigint, bigint], count: number): Promise<QuoteComparison> {
  const mismatches: string[] = []
  let refused = 0
  let crossing = 0
  const cases: [Token, boolean, bigint][] = []
  for (const [tokenIn, max] of [
    [pool.token0, maxIn[0]],
    [pool.token1, maxIn[1]],
  ] as const) {
    // half spread over every magnitude (rounding at tiny amounts), half large enough to cross ranges
    for (const exactInput of [true, false]) {
      for (let i = 0; i < count; i++)
        cases.push([tokenIn, exactInput, i % 2 === 0 ? logUniform(random, max) : (max * BigInt(Math.floor(random() * 1e6) + 1)) / 1_000_000n])
    }
  }
  await Promise.all(
    cases.map(async ([tokenIn, exactInput, amount]) => {
      const [local, chain] = await Promise.all([quoteLocally(pool, tokenIn, amount, exactInput), quoteOnChain(pool, tokenIn, amount, exactInput)])
      const same = local === 'reverted' || chain === 'reverted' ? local === chain : local.amount === chain.amount && local.sqrtAfter === chain.sqrtAfter
      if (local === 'reverted' && same) refused++
      if (local !== 'reverted' && local.after.liquidity !== pool.liquidity) crossing++
      if (!same) {
        const show = (q: typeof local | typeof chain) => (q === 'reverted' ? q : `${q.amount} @ ${q.sqrtAfter}`)
        mismatches.push(
          `fee ${pool.fee} ${tokenIn.symbol} in, ${exactInput ? 'exact input' : 'exact output'} ${amount}: local ${show(local)} chain ${show(chain)}`,
        )
      }
    }),
  )
  return { mismatches, refused, crossing }
}

describe('concentrated pools against the chain', () => {
  const [tokenA, tokenB] = [token('weth'), token('usdt')]
  const created = new Map<FeeAmount, { address: Address; positions: MintedPosition[]; mintChecks: string[] }>()

  beforeAll(async () => {
    const positionManager = contract('positionManager')
    for (const t of [tokenA, tokenB]) {
      await write(t.address, ABI.erc20, 'mint', [account, 10n ** 36n])
      await write(t.address, ABI.erc20, 'approve', [positionManager, 2n ** 256n - 1n])
      await write(t.address, ABI.erc20, 'approve', [contract('smartRouter'), 2n ** 256n - 1n])
    }
    for (const fee of FEES) {
      const factory = contract('v3Factory')
      let address = await publicClient.readContract({
        address: factory,
        abi: ABI.v3Factory,
        functionName: 'getPool',
        args: [tokenA.address, tokenB.address, fee],
      })
      const empty = new Pool(tokenA, tokenB, fee, 1n, 0n, 0)
      if (BigInt(address) === 0n) {
        await write(factory, ABI.v3Factory, 'createPool', [tokenA.address, tokenB.address, fee])
        address = await publicClient.readContract({
          address: factory,
          abi: ABI.v3Factory,
          functionName: 'getPool',
          args: [tokenA.address, tokenB.address, fee],
        })
        // 2000 of the 6-decimal token per 18-decimal token, in the pool's token order
        const [raw0, raw1] = empty.token0.decimals === 6 ? [2000n * 10n ** 6n, 10n ** 18n] : [10n ** 18n, 2000n * 10n ** 6n]
        await write(address, ABI.pool, 'initialize', [encodeSqrtRatioX96(raw1, raw0)])
      }
      const spacing = TICK_SPACINGS[fee]
      const positions: MintedPosition[] = []
      const mintChecks: string[] = []
      const ranges = (tick: number): [number, number][] => {
        const at = (n: number) => nearestUsableTick(Math.max(MIN_TICK, Math.min(MAX_TICK, tick + n * spacing)), spacing)
        return [
          [nearestUsableTick(MIN_TICK, spacing), nearestUsableTick(MAX_TICK, spacing)],
          [at(-120), at(120)],
          [at(-25), at(6)],
          [at(3), at(40)],
          [at(-60), at(-2)],
          [at(-1), at(1)],
        ]
      }
      let pool = await readPool(address, tokenA, tokenB, fee, [])
      for (const [i, [tickLower, tickUpper]] of ranges(pool.tickCurrent).entries()) {
        pool = await readPool(
          address,
          tokenA,
          tokenB,
          fee,
          positions.flatMap((p) => [p.tickLower, p.tickUpper]),
        )
        // amounts vary per position so rounding is exercised on both sides
        const amount0 = (pool.token0.decimals === 6 ? 150_000n * 10n ** 6n : 75n * 10n ** 18n) + BigInt(i * 7919)
        const amount1 = (pool.token1.decimals === 6 ? 150_000n * 10n ** 6n : 75n * 10n ** 18n) + BigInt(i * 104729)
        const predicted = Position.fromAmounts({ pool, tickLower, tickUpper, amount0, amount1, useFullPrecision: false })
        const minimums = predicted.mintAmountsWithSlippage(new Percent(50n, 10000n))
        const [tokenId, liquidity, taken0, taken1] = await write<[bigint, bigint, bigint, bigint]>(positionManager, ABI.positionManager, 'mint', [
          {
            token0: pool.token0.address,
            token1: pool.token1.address,
            fee,
            tickLower,
            tickUpper,
            amount0Desired: amount0,
            amount1Desired: amount1,
            amount0Min: minimums.amount0,
            amount1Min: minimums.amount1,
            recipient: account,
            deadline: DEADLINE,
          },
        ])
        const expected = [predicted.liquidity, predicted.mintAmounts.amount0, predicted.mintAmounts.amount1]
        if (String(expected) !== String([liquidity, taken0, taken1]))
          mintChecks.push(`fee ${fee} [${tickLower}, ${tickUpper}]: local ${expected} chain ${[liquidity, taken0, taken1]}`)
        positions.push({ tokenId, tickLower, tickUpper, liquidity })
      }
      created.set(fee, { address, positions, mintChecks })
    }
  })

  it('mints take exactly the liquidity and amounts the position model predicts', () => {
    const problems = [...created.values()].flatMap((c) => c.mintChecks)
    expect(problems).toEqual([])
    expect([...created.values()].every((c) => c.positions.length === 6)).toBe(true)
  })

  it.each(FEES)('fee %i: quotes equal the quoter for random amounts, both ways, both trade types', async (fee) => {
    const { address, positions } = created.get(fee)!
    const pool = await readPool(
      address,
      tokenA,
      tokenB,
      fee,
      positions.flatMap((p) => [p.tickLower, p.tickUpper]),
    )
    // every position's two bounds are initialised ticks of the pool read back
    const bounds = [...new Set(positions.flatMap((p) => [p.tickLower, p.tickUpper]))].sort((x, y) => x - y)
    expect((pool.tickDataProvider as TickListDataProvider).ticks.map((t) => t.index)).toEqual(bounds)
    // up to about three times what the pool holds, so some swaps drain every range
    const max = (t: Token) => (t.decimals === 6 ? 3_000_000n * 10n ** 6n : 1500n * 10n ** 18n)
    const { mismatches, refused, crossing } = await compareQuotes(pool, [max(pool.token0), max(pool.token1)], QUOTES_PER_CASE * 2)
    expect(mismatches).toEqual([])
    // the random amounts must reach the interesting paths: crossings and drained pools
    expect(crossing).toBeGreaterThan(QUOTES_PER_CASE / 2)
    expect(refused).toBeGreaterThan(0)
  })

  it('quotes on every seeded pool equal the quoter', async () => {
    const mismatches: string[] = []
    for (const seeded of devnet.settings.devnet.pools) {
      const [a, b] = seeded.tokens.map(token)
      const pool = await readPool(
        seeded.address,
        a,
        b,
        seeded.fee,
        seeded.positions.flatMap((p) => [p.tickLower, p.tickUpper]),
      )
      const max = (t: Token) => 10n ** BigInt(t.decimals + 7)
      mismatches.push(...(await compareQuotes(pool, [max(pool.token0), max(pool.token1)], Math.max(2, QUOTES_PER_CASE >> 2))).mismatches)
    }
    expect(mismatches).toEqual([])
  })

  it.each(FEES)('fee %i: executed swaps pay what the model says and leave the pool where the model says', async (fee) => {
    const { address, positions } = created.get(fee)!
    const tickIndexes = positions.flatMap((p) => [p.tickLower, p.tickUpper])
    const router = contract('smartRouter')
    let pool = await readPool(address, tokenA, tokenB, fee, tickIndexes)
    const problems: string[] = []
    for (const [zeroForOne, exactInput, amountSmall] of [
      [true, true, false],
      [false, false, false],
      [false, true, true],
      [true, false, true],
      [true, true, true],
      [false, true, false],
    ] as const) {
      const [tokenIn, tokenOut] = zeroForOne ? [pool.token0, pool.token1] : [pool.token1, pool.token0]
      const specified = exactInput ? tokenIn : tokenOut
      // large swaps (about 25 of the 18-decimal token) cross several ranges; small ones are random
      const large = specified.decimals === 6 ? 50_000n * 10n ** 6n : 25n * 10n ** 18n
      const amount = amountSmall ? logUniform(random, large / 10n) : large
      const local = await quoteLocally(pool, tokenIn, amount, exactInput)
      if (local === 'reverted') {
        problems.push(`fee ${fee}: local quote of ${amount} failed`)
        continue
      }
      const paid = exactInput
        ? await write<bigint>(router, ABI.router, 'exactInputSingle', [
            { tokenIn: tokenIn.address, tokenOut: tokenOut.address, fee, recipient: account, amountIn: amount, amountOutMinimum: 0n, sqrtPriceLimitX96: 0n },
          ])
        : await write<bigint>(router, ABI.router, 'exactOutputSingle', [
            {
              tokenIn: tokenIn.address,
              tokenOut: tokenOut.address,
              fee,
              recipient: account,
              amountOut: amount,
              amountInMaximum: 2n ** 255n,
              sqrtPriceLimitX96: 0n,
            },
          ])
      const onChain = await readPool(address, tokenA, tokenB, fee, tickIndexes)
      const got = [paid, onChain.sqrtRatioX96, onChain.tickCurrent, onChain.liquidity]
      const want = [local.amount, local.after.sqrtRatioX96, local.after.tickCurrent, local.after.liquidity]
      if (String(got) !== String(want))
        problems.push(`fee ${fee} ${zeroForOne ? '0→1' : '1→0'} ${exactInput ? 'in' : 'out'} ${amount}: local ${want} chain ${got}`)
      pool = local.after
    }
    expect(problems).toEqual([])
  })

  it.each(FEES)('fee %i: burns return the position amounts, and collect pays them out', async (fee) => {
    const { address, positions } = created.get(fee)!
    const positionManager = contract('positionManager')
    const problems: string[] = []
    for (const position of positions) {
      const pool = await readPool(
        address,
        tokenA,
        tokenB,
        fee,
        positions.flatMap((p) => [p.tickLower, p.tickUpper]),
      )
      const part = position.liquidity / 3n + 1n
      const model = new Position({ pool, liquidity: part, tickLower: position.tickLower, tickUpper: position.tickUpper })
      const minimums = model.burnAmountsWithSlippage(new Percent(0n))
      const [amount0, amount1] = await write<[bigint, bigint]>(positionManager, ABI.positionManager, 'decreaseLiquidity', [
        { tokenId: position.tokenId, liquidity: part, amount0Min: minimums.amount0, amount1Min: minimums.amount1, deadline: DEADLINE },
      ])
      if (amount0 !== model.amount0.quotient || amount1 !== model.amount1.quotient) {
        problems.push(
          `fee ${fee} [${position.tickLower}, ${position.tickUpper}]: local ${model.amount0.quotient},${model.amount1.quotient} chain ${amount0},${amount1}`,
        )
      }
      const [collected0, collected1] = await write<[bigint, bigint]>(positionManager, ABI.positionManager, 'collect', [
        { tokenId: position.tokenId, recipient: account, amount0Max: 2n ** 128n - 1n, amount1Max: 2n ** 128n - 1n },
      ])
      // the burnt amounts plus the fees earned by the swaps above
      if (collected0 < amount0 || collected1 < amount1) problems.push(`fee ${fee}: collect paid less than the burn returned`)
    }
    expect(problems).toEqual([])
  })
})

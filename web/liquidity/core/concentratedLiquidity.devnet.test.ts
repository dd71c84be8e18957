import { beforeAll, describe, expect, it } from 'vitest'
import { CurrencyAmount, FeeAmount, Percent, Position, type Currency, type Token } from '../../exchange'
import { PoolState } from '../../shared/liquidity'
import { deriveMintInfo } from '../../shared/liquidity-forms/core/deriveMintInfo'
import { approveAll, balanceOf, increaseEvent, loadDevnet, measure, owedFees, readPool, readPosition, send, tradeBothWays, type Devnet } from './devnet.fixture'
import { presetRangeTexts, RANGE_PRESETS, type ZoomLevels } from '../../shared/liquidity-forms/core/feeTiers'
import { MintField, initialMintFormState, type MintFormState, type RangeValue } from '../../shared/liquidity-forms/core/mintFormState'
import { addCallParameters, positionAsMinted, collectCallParameters, removeCallParameters } from '../../shared/liquidity-forms/core/positionManagerCalls'

// a funded account; this suite runs on a devnet of its own
const ACCOUNT_INDEX = 4
const SLIPPAGE = new Percent(50n, 10000n)
const DEADLINE = 2n ** 40n

let devnet: Devnet
let token: (key: string) => Token
const mintedPositions: Record<string, { tokenId: bigint; currencyA: Currency; currencyB: Currency; fee: FeeAmount }> = {}

beforeAll(async () => {
  devnet = loadDevnet(ACCOUNT_INDEX)
  token = devnet.token
  await approveAll(devnet, devnet.positionManager, ['wpls', 'dtoken', 'gtoken', 'usdc', 'usdt'].map(token))
})

const ABOVE: ZoomLevels = { initialMin: 1.5, initialMax: 3, min: 0, max: 0 }
const BELOW: ZoomLevels = { initialMin: 0.3, initialMax: 0.6, min: 0, max: 0 }

/** Fills the form as a person does: a range around the pool's price, then an amount on a side that is open. */
async function fillForm(currencyA: Currency, currencyB: Currency, fee: FeeAmount, range: ZoomLevels | 'full', typed: string, startPrice = '') {
  const { state, pool } = await readPool(devnet, currencyA.wrapped, currencyB.wrapped, fee)
  const invertPrice = !currencyA.wrapped.sortsBefore(currencyB.wrapped)
  const price = pool ? Number(pool.token0Price.toSignificant(8)) : Number(startPrice) ** (invertPrice ? -1 : 1)
  const texts: { left: RangeValue; right: RangeValue } = range === 'full' ? { left: true, right: true } : presetRangeTexts(price, range, invertPrice)
  const form: MintFormState = {
    ...initialMintFormState,
    startPriceTypedValue: startPrice,
    leftRangeTypedValue: texts.left,
    rightRangeTypedValue: texts.right,
    typedValue: typed,
  }
  const common = { currencyA, currencyB, baseCurrency: currencyA, fee, poolState: state, pool, account: devnet.account, form }
  let info = deriveMintInfo(common)
  if (info.depositADisabled) info = deriveMintInfo({ ...common, form: { ...form, independentField: MintField.CURRENCY_B } })
  return info
}

describe('minting through the position manager moves exactly the amounts shown', () => {
  it.each([
    // name, A, B, fee, range, typed amount, starting price for a new pool
    ['MEDIUM in range (20% preset)', 'dtoken', 'wpls', FeeAmount.MEDIUM, RANGE_PRESETS[FeeAmount.MEDIUM][20], '250', ''],
    ['MEDIUM range above the price', 'dtoken', 'wpls', FeeAmount.MEDIUM, ABOVE, '300', ''],
    ['MEDIUM range below the price', 'dtoken', 'wpls', FeeAmount.MEDIUM, BELOW, '300', ''],
    ['HIGH full range', 'wpls', 'dtoken', FeeAmount.HIGH, 'full', '12345.678', ''],
    ['LOWEST in range (0.5% preset)', 'usdc', 'usdt', FeeAmount.LOWEST, RANGE_PRESETS[FeeAmount.LOWEST][0.5], '1000.5', ''],
    ['LOW in range with native', 'native', 'usdc', FeeAmount.LOW, RANGE_PRESETS[FeeAmount.LOW][10], '20000', ''],
    ['new MEDIUM pool created and minted', 'gtoken', 'dtoken', FeeAmount.MEDIUM, RANGE_PRESETS[FeeAmount.MEDIUM][50], '1000', '0.2'],
  ] as const)('%s', async (name, keyA, keyB, fee, range, typed, startPrice) => {
    const currencyA = keyA === 'native' ? devnet.native : token(keyA)
    const currencyB = token(keyB)
    const info = await fillForm(currencyA, currencyB, fee, range, typed, startPrice)
    expect(info.errorMessage).toBeUndefined()
    expect(info.noLiquidity).toBe(startPrice !== '')
    const position = info.position!
    const minted = positionAsMinted(position)
    const shown = minted.mintAmounts
    const useNative = currencyA.isNative ? currencyA : undefined
    const call = addCallParameters(position, {
      slippageTolerance: SLIPPAGE,
      deadline: DEADLINE,
      recipient: devnet.account,
      createPool: info.noLiquidity,
      useNative,
    })

    const [c0, c1] = position.pool.token0.equals(currencyA.wrapped) ? [currencyA, currencyB] : [currencyB, currencyA]
    const { spent, receipt } = await measure(devnet, [c0, c1], () => send(devnet, devnet.positionManager, call))
    const event = increaseEvent(receipt.logs)
    expect([event.amount0, event.amount1, event.liquidity]).toEqual([shown.amount0, shown.amount1, minted.liquidity])
    expect(spent).toEqual([shown.amount0, shown.amount1])
    if (range === ABOVE || range === BELOW) expect(info.outOfRange).toBe(true)
    if (range === 'full') expect(info.ticksAtLimit).toEqual({ lower: true, upper: true })
    // the manager keeps none of the native sent
    expect(await balanceOf(devnet, devnet.native, devnet.positionManager)).toBe(0n)
    mintedPositions[name] = { tokenId: event.tokenId, currencyA, currencyB, fee }
  })
})

async function existingPosition(tokenId: bigint, a: Token, b: Token, fee: FeeAmount) {
  const { pool } = await readPool(devnet, a, b, fee)
  const { tickLower, tickUpper, liquidity } = await readPosition(devnet, tokenId)
  return new Position({ pool: pool!, tickLower, tickUpper, liquidity })
}

describe('growing, shrinking and collecting a position', () => {
  it('increases an in-range position by exactly the shown amounts', async () => {
    const { tokenId, currencyA, currencyB, fee } = mintedPositions['MEDIUM in range (20% preset)']
    const current = await existingPosition(tokenId, currencyA.wrapped, currencyB.wrapped, fee)
    const { state } = await readPool(devnet, currencyA.wrapped, currencyB.wrapped, fee)
    const info = deriveMintInfo({
      currencyA,
      currencyB,
      baseCurrency: currencyA,
      fee,
      poolState: state,
      pool: current.pool,
      existingPosition: current,
      account: devnet.account,
      form: { ...initialMintFormState, typedValue: '77.7' },
    })
    expect(state).toBe(PoolState.EXISTS)
    const added = info.position!
    const call = addCallParameters(added, { slippageTolerance: SLIPPAGE, deadline: DEADLINE, tokenId })
    const shown = positionAsMinted(added)
    const { spent } = await measure(devnet, [added.pool.token0, added.pool.token1], () => send(devnet, devnet.positionManager, call))
    expect(spent).toEqual([shown.mintAmounts.amount0, shown.mintAmounts.amount1])
    expect((await readPosition(devnet, tokenId)).liquidity).toBe(current.liquidity + shown.liquidity)
  })

  it('removes half of a native position with its fees, paid out unwrapped, then collects new fees', async () => {
    const { tokenId, currencyB, fee } = mintedPositions['LOW in range with native']
    const [wpls, usdc] = [token('wpls'), currencyB as Token]
    await tradeBothWays(devnet, usdc, wpls, fee, 50_000n * 10n ** 6n, 10n ** 26n)
    const position = await existingPosition(tokenId, wpls, usdc, fee)
    const [fee0, fee1] = await owedFees(devnet, tokenId)
    expect(fee0 > 0n && fee1 > 0n).toBe(true)
    const payout = (t: Token) => (t.equals(wpls) ? devnet.native : t)
    const [p0, p1] = [payout(position.pool.token0), payout(position.pool.token1)]
    const half = new Percent(50, 100)
    const call = removeCallParameters(position, {
      tokenId,
      liquidityPercentage: half,
      slippageTolerance: SLIPPAGE,
      deadline: DEADLINE,
      collectOptions: {
        expectedCurrencyOwed0: CurrencyAmount.fromRawAmount(p0, fee0),
        expectedCurrencyOwed1: CurrencyAmount.fromRawAmount(p1, fee1),
        recipient: devnet.account,
      },
    })
    // what the page shows: the withdrawn share at today's price plus every fee owed
    const share = new Position({
      pool: position.pool,
      liquidity: half.multiply(position.liquidity).quotient,
      tickLower: position.tickLower,
      tickUpper: position.tickUpper,
    })
    const shown = [share.amount0.quotient + fee0, share.amount1.quotient + fee1]
    const { spent } = await measure(devnet, [p0, p1], () => send(devnet, devnet.positionManager, call))
    expect(spent.map((s) => -s)).toEqual(shown)
    expect((await readPosition(devnet, tokenId)).liquidity).toBe(position.liquidity - share.liquidity)
    expect(await balanceOf(devnet, wpls, devnet.positionManager)).toBe(0n)

    await tradeBothWays(devnet, usdc, wpls, fee, 30_000n * 10n ** 6n, 10n ** 26n)
    const owed = await owedFees(devnet, tokenId)
    const collect = collectCallParameters({
      tokenId,
      expectedCurrencyOwed0: CurrencyAmount.fromRawAmount(p0, owed[0]),
      expectedCurrencyOwed1: CurrencyAmount.fromRawAmount(p1, owed[1]),
      recipient: devnet.account,
    })
    const collected = await measure(devnet, [p0, p1], () => send(devnet, devnet.positionManager, collect))
    expect(collected.spent.map((s) => -s)).toEqual(owed)
    expect(await owedFees(devnet, tokenId)).toEqual([0n, 0n])
  })

  it('collects fees kept wrapped', async () => {
    const { tokenId, currencyA, currencyB, fee } = mintedPositions['MEDIUM in range (20% preset)']
    const [a, b] = [currencyA.wrapped, currencyB.wrapped]
    await tradeBothWays(devnet, a, b, fee, 10n ** 22n, 10n ** 25n)
    const owed = await owedFees(devnet, tokenId)
    const position = await existingPosition(tokenId, a, b, fee)
    const [t0, t1] = [position.pool.token0, position.pool.token1]
    expect(owed[0] > 0n && owed[1] > 0n).toBe(true)
    const call = collectCallParameters({
      tokenId,
      expectedCurrencyOwed0: CurrencyAmount.fromRawAmount(t0, owed[0]),
      expectedCurrencyOwed1: CurrencyAmount.fromRawAmount(t1, owed[1]),
      recipient: devnet.account,
    })
    const { spent } = await measure(devnet, [t0, t1, devnet.native], () => send(devnet, devnet.positionManager, call))
    expect(spent.map((s) => -s)).toEqual([...owed, 0n])
  })
})

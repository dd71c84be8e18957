import { parseAbi, zeroAddress } from 'viem'
import { beforeAll, describe, expect, it } from 'vitest'
import { CurrencyAmount, Pair, Percent, sqrt, type Currency, type Token } from '../../exchange'
import { PoolState } from '../../shared/liquidity'
import {
  classicAddCallParameters,
  classicRemoveAmounts,
  classicRemoveCallParameters,
  classicSlippageBps,
  deriveClassicMintInfo,
  initialClassicFormState,
  type ClassicFormState,
  type ClassicKind,
} from '../../shared/liquidity-forms/core/classicLiquidity'
import { approveAll, balanceOf, loadDevnet, measure, send, type Address, type Devnet } from './devnet.fixture'
import { MintField } from '../../shared/liquidity-forms/core/mintFormState'

// a funded account of its own, apart from the concentrated suite's
const ACCOUNT_INDEX = 3
const DEADLINE = 2n ** 40n
const SLIPPAGE_BPS = 50

const FACTORY_ABI = parseAbi(['function getPair(address, address) view returns (address)'])
const PAIR_ABI = parseAbi([
  'function getReserves() view returns (uint112, uint112, uint32)',
  'function totalSupply() view returns (uint256)',
  'function token0() view returns (address)',
])

let devnet: Devnet

beforeAll(async () => {
  devnet = loadDevnet(ACCOUNT_INDEX)
  const tokens = ['wpls', 'dtoken', 'gtoken', 'dai', 'usdt', 'hex'].map(devnet.token)
  await approveAll(devnet, devnet.json.contracts.v2Router as Address, tokens)
  await approveAll(devnet, devnet.json.contracts.v1Router as Address, tokens)
})

/** The pair and its LP supply as the page reads them. */
async function readPair(kind: ClassicKind, a: Token, b: Token) {
  const factory = devnet.json.contracts[kind === 'v1' ? 'v1Factory' : 'v2Factory'] as Address
  const address = await devnet.client.readContract({
    address: factory,
    abi: FACTORY_ABI,
    functionName: 'getPair',
    args: [a.address as Address, b.address as Address],
  })
  if (address === zeroAddress) return { state: PoolState.NOT_EXISTS, pair: null, address }
  const [r0, r1] = await devnet.client.readContract({ address, abi: PAIR_ABI, functionName: 'getReserves' })
  const [t0, t1] = a.sortsBefore(b) ? [a, b] : [b, a]
  const pair = new Pair(CurrencyAmount.fromRawAmount(t0, r0), CurrencyAmount.fromRawAmount(t1, r1), kind === 'v1')
  const supply = await devnet.client.readContract({ address, abi: PAIR_ABI, functionName: 'totalSupply' })
  return { state: PoolState.EXISTS, pair, address, totalSupply: CurrencyAmount.fromRawAmount(pair.liquidityToken, supply) }
}

describe('classic pairs move exactly the amounts shown', () => {
  it.each([
    // kind, A, B, typed A, typed B for a first deposit
    ['v2', 'dtoken', 'dai', '1000', ''],
    ['v2', 'native', 'dtoken', '2500000', ''],
    ['v1', 'dtoken', 'native', '40000', ''],
    ['v1', 'gtoken', 'wpls', '5000', ''],
    ['v2', 'usdt', 'hex', '1500', '300000'],
  ] as const)('%s %s + %s: add, then remove half', async (kind, keyA, keyB, typedA, typedB) => {
    const currencyOf = (key: string): Currency => (key === 'native' ? devnet.native : devnet.token(key))
    const [currencyA, currencyB] = [currencyOf(keyA), currencyOf(keyB)]
    const before = await readPair(kind, currencyA.wrapped, currencyB.wrapped)
    const firstDeposit = typedB !== ''
    expect(before.state).toBe(firstDeposit ? PoolState.NOT_EXISTS : PoolState.EXISTS)
    let form: ClassicFormState = { ...initialClassicFormState, typedValue: typedA }
    if (firstDeposit) form = { independentField: MintField.CURRENCY_B, typedValue: typedB, otherTypedValue: typedA }
    const info = deriveClassicMintInfo({
      currencyA,
      currencyB,
      pairState: before.state,
      pair: before.pair,
      totalSupply: before.totalSupply,
      form,
      account: devnet.account,
    })
    expect([info.error, info.addError, info.noLiquidity]).toEqual([undefined, undefined, firstDeposit])
    const router = devnet.json.contracts[kind === 'v1' ? 'v1Router' : 'v2Router'] as Address
    const bps = classicSlippageBps(kind, SLIPPAGE_BPS, info.noLiquidity)
    const add = classicAddCallParameters(info.parsedAmountA!, info.parsedAmountB!, { slippageBps: bps, recipient: devnet.account, deadline: DEADLINE })
    const lpHeld = before.pair ? await balanceOf(devnet, before.pair.liquidityToken) : 0n
    const { spent } = await measure(devnet, [currencyA, currencyB], () => send(devnet, router, add))
    expect(spent).toEqual([info.parsedAmountA!.quotient, info.parsedAmountB!.quotient])

    const after = await readPair(kind, currencyA.wrapped, currencyB.wrapped)
    const lpBalance = await balanceOf(devnet, after.pair!.liquidityToken)
    // a first deposit's share is computed once the pair exists; the pair locks 1000 units for ever
    const minted = firstDeposit ? sqrt(info.parsedAmountA!.quotient * info.parsedAmountB!.quotient) - 1000n : info.liquidityMinted!.quotient
    expect(lpBalance - lpHeld).toBe(minted)

    const shown = classicRemoveAmounts(
      after.pair!,
      after.totalSupply!,
      CurrencyAmount.fromRawAmount(after.pair!.liquidityToken, lpBalance),
      new Percent(50, 100),
      currencyA,
      currencyB,
    )
    await approveAll(devnet, router, [after.pair!.liquidityToken])
    const remove = classicRemoveCallParameters(shown.liquidity, shown.amountA, shown.amountB, {
      slippageBps: classicSlippageBps(kind, SLIPPAGE_BPS),
      recipient: devnet.account,
      deadline: DEADLINE,
    })
    const removed = await measure(devnet, [currencyA, currencyB, after.pair!.liquidityToken], () => send(devnet, router, remove))
    expect(removed.spent).toEqual([-shown.amountA.quotient, -shown.amountB.quotient, shown.liquidity.quotient])
  })
})

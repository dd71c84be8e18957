import { describe, expect, test } from 'vitest'
import { decodeFunctionData, encodePacked, type Hex } from 'viem'
import { Percent, TradeType, type SmartTrade } from '../../exchange'
import { SMART_ROUTER_ABI } from './smartRouterAbi'
import { ROUTER_MARKER, SENDER_MARKER } from './markers'
import { MISSING_RECIPIENT, swapCallParameters } from './swapCallParameters'
import { E18, PLS, TA, TB, TC, TD, WPLS, route, stable, trade, v2, v3 } from './trades.fixture'

const SLIPPAGE = new Percent(50n, 10000n)
const RECIPIENT = '0x00000000000000000000000000000000000000Ef'
const RECIPIENT_CHECKSUMMED = '0x00000000000000000000000000000000000000EF'
const DEADLINE = 1_900_000_000n
const IN = 1000n * E18
const OUT = 995n * E18
const minOut = (raw: bigint) => (raw * 10000n) / 10050n
const maxIn = (raw: bigint) => (raw * 10050n) / 10000n

type Call = { functionName: string; args: readonly unknown[] | undefined }
const decode = (data: Hex): Call => decodeFunctionData({ abi: SMART_ROUTER_ABI, data }) as Call

/** The multicall's guard and inner calls, decoded. */
function unwrap(calldata: Hex): { guard: unknown; calls: Call[] } {
  const outer = decode(calldata)
  expect(outer.functionName).toBe('multicall')
  const args = outer.args ?? []
  const [guard, inner] = args.length === 2 ? args : [undefined, args[0]]
  return { guard, calls: (inner as Hex[]).map(decode) }
}

const path = (...parts: [string, ...(number | string)[]]) =>
  encodePacked(
    parts.map((_, i) => (i % 2 === 0 ? 'address' : 'uint24')),
    parts as never,
  )

interface Case {
  name: string
  trade: SmartTrade
  recipient?: string | null
  calls: Call[]
  value?: bigint
}

const cases: Case[] = [
  {
    name: 'single V2 route, exact input: trade-wide bounds, the given recipient checksummed',
    trade: trade(TradeType.EXACT_INPUT, [route([v2(TA, TB), v2(TB, TC)], TA, TC, IN, OUT)]),
    recipient: RECIPIENT,
    calls: [{ functionName: 'swapExactTokensForTokens', args: [IN, minOut(OUT), [TA.address, TB.address, TC.address], RECIPIENT_CHECKSUMMED] }],
  },
  {
    name: 'single V2 route, exact output',
    trade: trade(TradeType.EXACT_OUTPUT, [route([v2(TA, TB)], TA, TB, IN, OUT)]),
    recipient: RECIPIENT,
    calls: [{ functionName: 'swapTokensForExactTokens', args: [OUT, maxIn(IN), [TA.address, TB.address], RECIPIENT_CHECKSUMMED] }],
  },
  {
    name: 'no recipient: the sender marker',
    trade: trade(TradeType.EXACT_INPUT, [route([v2(TA, TB)], TA, TB, IN, OUT)]),
    recipient: undefined,
    calls: [{ functionName: 'swapExactTokensForTokens', args: [IN, minOut(OUT), [TA.address, TB.address], SENDER_MARKER] }],
  },
  {
    name: 'single V3 pool, exact input',
    trade: trade(TradeType.EXACT_INPUT, [route([v3(TA, TB, 500)], TA, TB, IN, OUT)]),
    recipient: RECIPIENT,
    calls: [
      {
        functionName: 'exactInputSingle',
        args: [
          {
            tokenIn: TA.address,
            tokenOut: TB.address,
            fee: 500,
            recipient: RECIPIENT_CHECKSUMMED,
            amountIn: IN,
            amountOutMinimum: minOut(OUT),
            sqrtPriceLimitX96: 0n,
          },
        ],
      },
    ],
  },
  {
    name: 'single V3 pool, exact output',
    trade: trade(TradeType.EXACT_OUTPUT, [route([v3(TB, TA, 100)], TB, TA, IN, OUT)]),
    recipient: RECIPIENT,
    calls: [
      {
        functionName: 'exactOutputSingle',
        args: [
          {
            tokenIn: TB.address,
            tokenOut: TA.address,
            fee: 100,
            recipient: RECIPIENT_CHECKSUMMED,
            amountOut: OUT,
            amountInMaximum: maxIn(IN),
            sqrtPriceLimitX96: 0n,
          },
        ],
      },
    ],
  },
  {
    name: 'multi-hop V3, exact input: path from input to output',
    trade: trade(TradeType.EXACT_INPUT, [route([v3(TA, TB, 500), v3(TB, TC, 10000)], TA, TC, IN, 7n)]),
    recipient: RECIPIENT,
    calls: [
      {
        functionName: 'exactInput',
        args: [{ path: path(TA.address, 500, TB.address, 10000, TC.address), recipient: RECIPIENT_CHECKSUMMED, amountIn: IN, amountOutMinimum: minOut(7n) }],
      },
    ],
  },
  {
    name: 'multi-hop V3, exact output: path reversed',
    trade: trade(TradeType.EXACT_OUTPUT, [route([v3(TA, TB, 500), v3(TB, TC, 10000)], TA, TC, IN, OUT)]),
    recipient: RECIPIENT,
    calls: [
      {
        functionName: 'exactOutput',
        args: [{ path: path(TC.address, 10000, TB.address, 500, TA.address), recipient: RECIPIENT_CHECKSUMMED, amountOut: OUT, amountInMaximum: maxIn(IN) }],
      },
    ],
  },
  {
    name: 'mixed route V2 then two V3 then stable: sections chained through the router, amount 0 after the first',
    trade: trade(TradeType.EXACT_INPUT, [route([v2(TA, TB), v3(TB, TC, 500), v3(TC, TD, 100), stable([TD, TA])], TA, TA, IN, OUT)]),
    recipient: RECIPIENT,
    calls: [
      { functionName: 'swapExactTokensForTokens', args: [IN, 0n, [TA.address, TB.address], ROUTER_MARKER] },
      {
        functionName: 'exactInput',
        args: [{ path: path(TB.address, 500, TC.address, 100, TD.address), recipient: ROUTER_MARKER, amountIn: 0n, amountOutMinimum: 0n }],
      },
      { functionName: 'exactInputStableSwap', args: [[TD.address, TA.address], [2n], 0n, minOut(OUT), RECIPIENT_CHECKSUMMED] },
    ],
  },
  {
    name: 'a one-pool V3 section of a mixed route still goes through the path call',
    trade: trade(TradeType.EXACT_INPUT, [route([v3(TA, TB, 2500), v2(TB, TC)], TA, TC, IN, 5n)]),
    recipient: RECIPIENT,
    calls: [
      { functionName: 'exactInput', args: [{ path: path(TA.address, 2500, TB.address), recipient: ROUTER_MARKER, amountIn: IN, amountOutMinimum: 0n }] },
      { functionName: 'swapExactTokensForTokens', args: [0n, minOut(5n), [TB.address, TC.address], RECIPIENT_CHECKSUMMED] },
    ],
  },
  {
    name: 'stable leg: flags carry each pool’s number of coins',
    trade: trade(TradeType.EXACT_INPUT, [route([stable([TA, TC, TB]), stable([TC, TD])], TA, TD, IN, 9n)]),
    recipient: RECIPIENT,
    calls: [{ functionName: 'exactInputStableSwap', args: [[TA.address, TC.address, TD.address], [3n, 2n], IN, minOut(9n), RECIPIENT_CHECKSUMMED] }],
  },
  {
    name: 'one stable pool, exact output',
    trade: trade(TradeType.EXACT_OUTPUT, [route([stable([TA, TB])], TA, TB, IN, OUT)]),
    recipient: RECIPIENT,
    calls: [{ functionName: 'exactOutputStableSwap', args: [[TA.address, TB.address], [2n], OUT, maxIn(IN), RECIPIENT_CHECKSUMMED] }],
  },
  {
    name: 'two routes V2 + V3: each route keeps its own minimum and pays the recipient directly',
    trade: trade(TradeType.EXACT_INPUT, [route([v2(TA, TB)], TA, TB, 600n, 590n, 60), route([v3(TA, TB, 500)], TA, TB, 400n, 398n, 40)]),
    recipient: RECIPIENT,
    calls: [
      { functionName: 'swapExactTokensForTokens', args: [600n, minOut(590n), [TA.address, TB.address], RECIPIENT_CHECKSUMMED] },
      {
        functionName: 'exactInputSingle',
        args: [
          {
            tokenIn: TA.address,
            tokenOut: TB.address,
            fee: 500,
            recipient: RECIPIENT_CHECKSUMMED,
            amountIn: 400n,
            amountOutMinimum: minOut(398n),
            sqrtPriceLimitX96: 0n,
          },
        ],
      },
    ],
  },
  {
    name: 'three routes: each minimum 0 into the router except a mixed route’s last section, then one sweep of the summed minimum',
    trade: trade(TradeType.EXACT_INPUT, [
      route([v3(TA, TB, 500)], TA, TB, 500n, 497n, 50),
      route([v3(TA, TB, 2500), v3(TB, TA, 100), v3(TA, TB, 10000)], TA, TB, 300n, 290n, 30),
      route([v2(TA, TC), v3(TC, TB, 100)], TA, TB, 200n, 190n, 20),
    ]),
    recipient: RECIPIENT,
    calls: [
      {
        functionName: 'exactInputSingle',
        args: [{ tokenIn: TA.address, tokenOut: TB.address, fee: 500, recipient: ROUTER_MARKER, amountIn: 500n, amountOutMinimum: 0n, sqrtPriceLimitX96: 0n }],
      },
      {
        functionName: 'exactInput',
        args: [
          { path: path(TA.address, 2500, TB.address, 100, TA.address, 10000, TB.address), recipient: ROUTER_MARKER, amountIn: 300n, amountOutMinimum: 0n },
        ],
      },
      { functionName: 'swapExactTokensForTokens', args: [200n, 0n, [TA.address, TC.address], ROUTER_MARKER] },
      {
        functionName: 'exactInput',
        args: [{ path: path(TC.address, 100, TB.address), recipient: ROUTER_MARKER, amountIn: 0n, amountOutMinimum: minOut(190n) }],
      },
      { functionName: 'sweepToken', args: [TB.address, minOut(497n + 290n + 190n), RECIPIENT_CHECKSUMMED] },
    ],
  },
  {
    name: 'native in, exact input: the input as value, no refund at a small impact',
    trade: trade(TradeType.EXACT_INPUT, [route([v3(WPLS, TB, 500)], PLS, TB, IN, (IN * 99n) / 100n)]),
    recipient: RECIPIENT,
    value: IN,
    calls: [
      {
        functionName: 'exactInputSingle',
        args: [
          {
            tokenIn: WPLS.address,
            tokenOut: TB.address,
            fee: 500,
            recipient: RECIPIENT_CHECKSUMMED,
            amountIn: IN,
            amountOutMinimum: minOut((IN * 99n) / 100n),
            sqrtPriceLimitX96: 0n,
          },
        ],
      },
    ],
  },
  {
    name: 'native in, exact input beyond 50 % impact on a concentrated pool: refund appended',
    trade: trade(TradeType.EXACT_INPUT, [route([v3(WPLS, TB, 500)], PLS, TB, IN, IN / 3n)]),
    recipient: RECIPIENT,
    value: IN,
    calls: [
      {
        functionName: 'exactInputSingle',
        args: [
          {
            tokenIn: WPLS.address,
            tokenOut: TB.address,
            fee: 500,
            recipient: RECIPIENT_CHECKSUMMED,
            amountIn: IN,
            amountOutMinimum: minOut(IN / 3n),
            sqrtPriceLimitX96: 0n,
          },
        ],
      },
      { functionName: 'refundETH', args: undefined },
    ],
  },
  {
    name: 'native in over a single V2 route never risks a partial fill',
    trade: trade(TradeType.EXACT_INPUT, [route([v2(WPLS, TB)], PLS, TB, IN, IN / 3n)]),
    recipient: RECIPIENT,
    value: IN,
    calls: [{ functionName: 'swapExactTokensForTokens', args: [IN, minOut(IN / 3n), [WPLS.address, TB.address], RECIPIENT_CHECKSUMMED] }],
  },
  {
    name: 'native in, exact output: the maximum input as value and a refund of the rest',
    trade: trade(TradeType.EXACT_OUTPUT, [route([v2(WPLS, TB)], PLS, TB, IN, OUT)]),
    recipient: RECIPIENT,
    value: maxIn(IN),
    calls: [
      { functionName: 'swapTokensForExactTokens', args: [OUT, maxIn(IN), [WPLS.address, TB.address], RECIPIENT_CHECKSUMMED] },
      { functionName: 'refundETH', args: undefined },
    ],
  },
  {
    name: 'native out: the router keeps the output and unwraps the minimum to the recipient',
    trade: trade(TradeType.EXACT_INPUT, [route([v3(TB, WPLS, 2500)], TB, PLS, IN, OUT)]),
    recipient: RECIPIENT,
    calls: [
      {
        functionName: 'exactInputSingle',
        args: [
          {
            tokenIn: TB.address,
            tokenOut: WPLS.address,
            fee: 2500,
            recipient: ROUTER_MARKER,
            amountIn: IN,
            amountOutMinimum: minOut(OUT),
            sqrtPriceLimitX96: 0n,
          },
        ],
      },
      { functionName: 'unwrapWETH9', args: [minOut(OUT), RECIPIENT_CHECKSUMMED] },
    ],
  },
]

describe('swapCallParameters encodes every leg kind for the smart router', () => {
  test.each(cases)('$name', ({ trade, recipient, calls, value = 0n }) => {
    const params = swapCallParameters(trade, { slippageTolerance: SLIPPAGE, recipient, deadlineOrPreviousBlockhash: DEADLINE.toString() })
    const decoded = unwrap(params.calldata)
    expect(decoded.guard).toBe(DEADLINE)
    expect(decoded.calls).toEqual(calls)
    expect(BigInt(params.value)).toBe(value)
  })
})

describe('the multicall guard and the value text', () => {
  test.each([
    { name: 'native out', trade: trade(TradeType.EXACT_OUTPUT, [route([v2(TB, WPLS)], TB, PLS, IN, OUT)]) },
    {
      name: 'three routes',
      trade: trade(
        TradeType.EXACT_INPUT,
        [1, 2, 3].map(() => route([v3(TA, TB)], TA, TB, IN, OUT, 33)),
      ),
    },
  ])('$name without a recipient is refused: the payout call would send to the marker address itself', ({ trade }) => {
    expect(() => swapCallParameters(trade, { slippageTolerance: SLIPPAGE, recipient: null, deadlineOrPreviousBlockhash: 1n })).toThrow(MISSING_RECIPIENT)
  })

  const single = trade(TradeType.EXACT_INPUT, [route([v2(TA, TB)], TA, TB, IN, OUT)])
  const native = trade(TradeType.EXACT_OUTPUT, [route([v2(WPLS, TB)], PLS, TB, 1n, 1n)])
  const hash = `0x${'AB'.repeat(32)}`

  test.each([
    { name: 'numeric deadline', guard: 1234 as number | bigint | string, expected: 1234n },
    { name: 'deadline as decimal text', guard: '1700000000', expected: 1_700_000_000n },
    { name: 'deadline as bigint', guard: 99n, expected: 99n },
    { name: 'previous block hash, lower-cased', guard: hash, expected: hash.toLowerCase() },
  ])('$name', ({ guard, expected }) => {
    const { calldata } = swapCallParameters(single, { slippageTolerance: SLIPPAGE, recipient: RECIPIENT, deadlineOrPreviousBlockhash: guard })
    expect(unwrap(calldata).guard).toBe(expected)
  })

  test('without a guard one call goes bare and several are wrapped in the plain multicall', () => {
    const bare = swapCallParameters(single, { slippageTolerance: SLIPPAGE, recipient: RECIPIENT })
    expect(decode(bare.calldata).functionName).toBe('swapExactTokensForTokens')
    const several = swapCallParameters(native, { slippageTolerance: SLIPPAGE, recipient: RECIPIENT })
    const { guard, calls } = unwrap(several.calldata)
    expect(guard).toBeUndefined()
    expect(calls.map((c) => c.functionName)).toEqual(['swapTokensForExactTokens', 'refundETH'])
  })

  test.each([
    { guard: '0x1234', error: '0x1234 is not valid bytes32.' },
    { guard: `0x${'g'.repeat(64)}`, error: `0x${'g'.repeat(64)} is not valid bytes32.` },
    { guard: '12.5', error: '12.5 is not a valid deadline.' },
    { guard: -1, error: '-1 is not a valid deadline.' },
  ])('rejects the guard $guard', ({ guard, error }) => {
    expect(() => swapCallParameters(single, { slippageTolerance: SLIPPAGE, deadlineOrPreviousBlockhash: guard })).toThrow(error)
  })

  test('value is even-length hex: zero is "0x00", an odd digit count gets a leading zero', () => {
    expect(swapCallParameters(single, { slippageTolerance: SLIPPAGE }).value).toBe('0x00')
    const tenIn = trade(TradeType.EXACT_INPUT, [route([v2(WPLS, TB)], PLS, TB, 0x123n, 1n)])
    expect(swapCallParameters(tenIn, { slippageTolerance: SLIPPAGE }).value).toBe('0x0123')
  })
})

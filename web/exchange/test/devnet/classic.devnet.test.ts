import { parseAbi, type Address } from 'viem'
import { beforeAll, describe, expect, it } from 'vitest'
import { Pair } from '../../classic/pair'
import type { Token } from '../../currency/token'
import { CurrencyAmount } from '../../fractions/currencyAmount'
import { ABI, loadDevnet, logUniform, seededRandom } from './chain'
// the direct quote of V1 pairs belongs to route finding; the chain is checked against it here, next to the pair math

const devnet = loadDevnet()
const { publicClient, account, token, contract, write } = devnet
const random = seededRandom(Number(process.env.EXCHANGE_DIFF_SEED ?? 20261215) + 1)

const PAIR_ABI = parseAbi([
  'function getReserves() view returns (uint112 reserve0, uint112 reserve1, uint32 blockTimestampLast)',
  'function totalSupply() view returns (uint256)',
  'function kLast() view returns (uint256)',
  'function mint(address to) returns (uint256 liquidity)',
  'function burn(address to) returns (uint256 amount0, uint256 amount1)',
  'function swap(uint256 amount0Out, uint256 amount1Out, address to, bytes data)',
  'function transfer(address to, uint256 amount) returns (bool)',
  'function skim(address to)',
])
const FACTORY_ABI = parseAbi([
  'function createPair(address tokenA, address tokenB) returns (address)',
  'function feeTo() view returns (address)',
  'function setFeeTo(address feeTo)',
])

async function readPair(address: Address, tokenA: Token, tokenB: Token, isV1: boolean) {
  const [[reserve0, reserve1], totalSupply, kLast] = await Promise.all([
    publicClient.readContract({ address, abi: PAIR_ABI, functionName: 'getReserves' }),
    publicClient.readContract({ address, abi: PAIR_ABI, functionName: 'totalSupply' }),
    publicClient.readContract({ address, abi: PAIR_ABI, functionName: 'kLast' }),
  ])
  const [t0, t1] = tokenA.sortsBefore(tokenB) ? [tokenA, tokenB] : [tokenB, tokenA]
  const pair = new Pair(CurrencyAmount.fromRawAmount(t0, reserve0), CurrencyAmount.fromRawAmount(t1, reserve1), isV1)
  return { pair, supply: CurrencyAmount.fromRawAmount(pair.liquidityToken, totalSupply), kLast }
}

// The V2 factory gets a protocol fee recipient so both branches of the liquidity value are exercised.
describe.each([
  ['V2', false, 'v2Factory', true],
  ['V1', true, 'v1Factory', false],
] as const)('%s classic pair against the chain', (_kind, isV1, factoryRole, withProtocolFee) => {
  const [tokenA, tokenB] = [token('weth'), token('usdt')]
  let address: Address
  let feeOn = false

  beforeAll(async () => {
    const factory = contract(factoryRole)
    if (withProtocolFee) await write(factory, FACTORY_ABI, 'setFeeTo', [devnet.settings.devnet.accounts[1]])
    for (const t of [tokenA, tokenB]) await write(t.address, ABI.erc20, 'mint', [account, 10n ** 36n])
    address = Pair.getAddress(tokenA, tokenB, !isV1)
    const existing = await publicClient.readContract({ address: factory, abi: ABI.v2Factory, functionName: 'getPair', args: [tokenA.address, tokenB.address] })
    if (BigInt(existing) === 0n) await write(factory, FACTORY_ABI, 'createPair', [tokenA.address, tokenB.address])
    feeOn = BigInt(await publicClient.readContract({ address: factory, abi: FACTORY_ABI, functionName: 'feeTo' })) !== 0n
    expect(feeOn).toBe(withProtocolFee)
  })

  it('the factory deployed the pair at the computed address', async () => {
    const onChain = await publicClient.readContract({
      address: contract(factoryRole),
      abi: ABI.v2Factory,
      functionName: 'getPair',
      args: [tokenA.address, tokenB.address],
    })
    expect(address).toBe(onChain)
  })

  it('mints the liquidity getLiquidityMinted predicts, first and later', async () => {
    const problems: string[] = []
    for (let i = 0; i < 6; i++) {
      const { pair, supply } = await readPair(address, tokenA, tokenB, isV1)
      const amountA = i === 0 ? 10n ** 18n : logUniform(random, 50n * 10n ** 18n)
      const amountB = i === 0 ? 2000n * 10n ** 6n : logUniform(random, 100_000n * 10n ** 6n)
      let predicted: bigint | string
      try {
        predicted = pair.getLiquidityMinted(supply, CurrencyAmount.fromRawAmount(tokenA, amountA), CurrencyAmount.fromRawAmount(tokenB, amountB)).quotient
      } catch (error) {
        predicted = (error as Error).name
      }
      await write(tokenA.address, PAIR_ABI, 'transfer', [address, amountA])
      await write(tokenB.address, PAIR_ABI, 'transfer', [address, amountB])
      let minted: bigint | string
      try {
        minted = await write<bigint>(address, PAIR_ABI, 'mint', [account])
      } catch {
        minted = 'InsufficientInputAmountError'
        // a refused mint leaves the deposit in the pair; take it back so the next mint counts only its own
        await write(address, PAIR_ABI, 'skim', [account])
      }
      if (minted !== predicted) problems.push(`mint ${amountA}/${amountB}: local ${predicted} chain ${minted}`)
    }
    expect(problems).toEqual([])
  })

  it('burns return getLiquidityValue, including the protocol share after swaps', async () => {
    const problems: string[] = []
    for (let i = 0; i < 4; i++) {
      // a swap through the pair grows k, which a fee-on pair shares with the protocol at the next burn
      const { pair: before } = await readPair(address, tokenA, tokenB, isV1)
      const inToken = i % 2 === 0 ? before.token0 : before.token1
      const reserveIn = before.reserveOf(inToken).quotient
      const reserveOut = before.reserveOf(inToken.equals(before.token0) ? before.token1 : before.token0).quotient
      const amountIn = reserveIn / 20n
      const out = (amountIn * reserveOut * 990n) / (reserveIn * 1000n + amountIn * 990n)
      await write(inToken.address, PAIR_ABI, 'transfer', [address, amountIn])
      await write(address, PAIR_ABI, 'swap', [inToken.equals(before.token0) ? 0n : out, inToken.equals(before.token0) ? out : 0n, account, '0x'])

      const { pair, supply, kLast } = await readPair(address, tokenA, tokenB, isV1)
      const liquidity = CurrencyAmount.fromRawAmount(pair.liquidityToken, supply.quotient / BigInt(7 + i))
      const expected = [pair.token0, pair.token1].map((t) => pair.getLiquidityValue(t, supply, liquidity, feeOn, kLast).quotient)
      await write(address, PAIR_ABI, 'transfer', [address, liquidity.quotient])
      const burnt = await write<[bigint, bigint]>(address, PAIR_ABI, 'burn', [account])
      if (String(burnt) !== String(expected)) problems.push(`burn ${liquidity.quotient} (fee ${feeOn ? 'on' : 'off'}): local ${expected} chain ${burnt}`)
    }
    expect(problems).toEqual([])
  })
})

const ROUTER_ABI = parseAbi([
  'function swapExactTokensForTokens(uint256 amountIn, uint256 amountOutMin, address[] path, address to, uint256 deadline) returns (uint256[] amounts)',
  'function swapTokensForExactTokens(uint256 amountOut, uint256 amountInMax, address[] path, address to, uint256 deadline) returns (uint256[] amounts)',
])
// the smart router's classic leg: the same two swaps without a deadline (its multicall carries one)
const SMART_ROUTER_ABI = parseAbi([
  'function swapExactTokensForTokens(uint256 amountIn, uint256 amountOutMin, address[] path, address to) payable returns (uint256 amountOut)',
  'function swapTokensForExactTokens(uint256 amountOut, uint256 amountInMax, address[] path, address to) payable returns (uint256 amountIn)',
])
const DEADLINE = 2n ** 40n
const keyOf = (address: Address) => Object.keys(devnet.settings.tokens).find((k) => devnet.settings.tokens[k].address === address)!

/** Raw balance changes of the sender in the two tokens while `send` runs: [input spent, output received]. */
async function balanceChanges(tokenIn: Token, tokenOut: Token, send: () => Promise<unknown>): Promise<[bigint, bigint]> {
  const balance = (t: Token) => publicClient.readContract({ address: t.address, abi: ABI.erc20, functionName: 'balanceOf', args: [account] })
  const [in0, out0] = await Promise.all([balance(tokenIn), balance(tokenOut)])
  await send()
  const [in1, out1] = await Promise.all([balance(tokenIn), balance(tokenOut)])
  return [in0 - in1, out1 - out0]
}

describe('classic quotes against executed swaps, to the raw unit', () => {
  const pairsOf = (source: string) =>
    devnet.settings.devnet.pairs.filter((p) => p.source === source).map((p) => p.tokens.map((k) => token(k)) as [Token, Token])
  const caseRandom = seededRandom(Number(process.env.EXCHANGE_DIFF_SEED ?? 20261215) + 2)
  const pick = <T>(list: T[]) => list[Math.floor(caseRandom() * list.length)]
  // from a millionth to a quarter of the reserve, so nearly every case buys something and moves the price
  const sizeFor = (reserve: bigint) => reserve / 1_000_000n + logUniform(caseRandom, reserve / 4n)

  beforeAll(async () => {
    // the seed approved the classic routers for the first account; the smart router needs its own approval
    for (const key of Object.keys(devnet.settings.tokens)) {
      await write(devnet.settings.tokens[key].address, ABI.erc20, 'approve', [contract('smartRouter'), 2n ** 256n - 1n])
    }
  })

  it('V2: getOutputAmount and getInputAmount equal what the V2 router and the smart router execute', async () => {
    const problems: string[] = []
    let executedCases = 0
    for (let i = 0; i < 24; i++) {
      const [a, b] = pick(pairsOf('v2'))
      const [tokenIn, tokenOut] = caseRandom() < 0.5 ? [a, b] : [b, a]
      const exactInput = caseRandom() < 0.5
      const viaSmartRouter = caseRandom() < 0.5
      const { pair } = await readPair(Pair.getAddress(a, b, true), a, b, false)
      const label = `${keyOf(tokenIn.address)}→${keyOf(tokenOut.address)} ${exactInput ? 'exact in' : 'exact out'} via ${viaSmartRouter ? 'smart router' : 'V2 router'}`
      const path = [tokenIn.address, tokenOut.address]
      let quoted: [bigint, bigint]
      let send: () => Promise<unknown>
      if (exactInput) {
        const amountIn = sizeFor(pair.reserveOf(tokenIn).quotient)
        const [out] = (() => {
          try {
            return pair.getOutputAmount(CurrencyAmount.fromRawAmount(tokenIn, amountIn))
          } catch {
            return [CurrencyAmount.fromRawAmount(tokenOut, 0n)]
          }
        })()
        if (out.quotient === 0n) continue // too small to buy a raw unit; the router refuses it too
        quoted = [amountIn, out.quotient]
        send = viaSmartRouter
          ? () => write(contract('smartRouter'), SMART_ROUTER_ABI, 'swapExactTokensForTokens', [amountIn, out.quotient, path, account])
          : () => write(contract('v2Router'), ROUTER_ABI, 'swapExactTokensForTokens', [amountIn, out.quotient, path, account, DEADLINE])
      } else {
        const amountOut = sizeFor(pair.reserveOf(tokenOut).quotient)
        const [input] = pair.getInputAmount(CurrencyAmount.fromRawAmount(tokenOut, amountOut))
        // the smart router pays the quoted input and passes on all the pair gives for it, which the
        // rounding up of the input can make more than asked; the classic router pays out exactly the amount asked
        const [delivered] = pair.getOutputAmount(input)
        expect(delivered.quotient >= amountOut).toBe(true)
        quoted = [input.quotient, viaSmartRouter ? delivered.quotient : amountOut]
        send = viaSmartRouter
          ? () => write(contract('smartRouter'), SMART_ROUTER_ABI, 'swapTokensForExactTokens', [amountOut, input.quotient, path, account])
          : () => write(contract('v2Router'), ROUTER_ABI, 'swapTokensForExactTokens', [amountOut, input.quotient, path, account, DEADLINE])
      }
      const executed = await balanceChanges(tokenIn, tokenOut, send).catch((error: Error) => error.message)
      if (String(executed) !== String(quoted)) problems.push(`${label}: quoted ${quoted} executed ${executed}`)
      executedCases++
    }
    expect(problems).toEqual([])
    // an input too small to buy a raw unit is skipped; nearly every case must reach the chain
    expect(executedCases).toBeGreaterThanOrEqual(20)
  })

  // The V1 direct quote of route finding, written out here because exchange/ tests stay below routing/:
  // 1 % off the input (floored), then the constant product. routing/test/v1Quote.test.ts pins routing's
  // own function to the same numbers.
  const v1DirectQuote = (amountIn: bigint, reserveIn: bigint, reserveOut: bigint) => {
    const afterFee = (amountIn * 99n) / 100n
    return { amountOut: (afterFee * reserveOut) / (reserveIn + afterFee) }
  }

  it('V1: the 1 % direct quote equals what the V1 router executes', async () => {
    const problems: string[] = []
    let executedCases = 0
    for (let i = 0; i < 12; i++) {
      const [a, b] = pick(pairsOf('v1'))
      const [tokenIn, tokenOut] = caseRandom() < 0.5 ? [a, b] : [b, a]
      const { pair } = await readPair(Pair.getAddress(a, b, false), a, b, true)
      const amountIn = sizeFor(pair.reserveOf(tokenIn).quotient)
      const { amountOut } = v1DirectQuote(amountIn, pair.reserveOf(tokenIn).quotient, pair.reserveOf(tokenOut).quotient)
      if (amountOut === 0n) continue
      const executed = await balanceChanges(tokenIn, tokenOut, () =>
        write(contract('v1Router'), ROUTER_ABI, 'swapExactTokensForTokens', [amountIn, amountOut, [tokenIn.address, tokenOut.address], account, DEADLINE]),
      ).catch((error: Error) => error.message)
      if (String(executed) !== String([amountIn, amountOut])) {
        problems.push(`${keyOf(tokenIn.address)}→${keyOf(tokenOut.address)} in ${amountIn}: quoted ${amountOut} executed ${executed}`)
      }
      executedCases++
    }
    expect(problems).toEqual([])
    expect(executedCases).toBeGreaterThanOrEqual(10)
  })
})

import { parseAbi, type Address } from 'viem'
import { beforeAll, describe, expect, it } from 'vitest'
import { Pair } from '../../classic/pair'
import type { Token } from '../../currency/token'
import { CurrencyAmount } from '../../fractions/currencyAmount'
import { ABI, loadDevnet, logUniform, seededRandom } from './chain'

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
    const onChain = await publicClient.readContract({ address: contract(factoryRole), abi: ABI.v2Factory, functionName: 'getPair', args: [tokenA.address, tokenB.address] })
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

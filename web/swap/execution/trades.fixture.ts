import { getAddress } from 'viem'
import { v2, v3 } from '../../routing/test/fixtures'
import {
  CurrencyAmount,
  ERC20Token,
  Native,
  Percent,
  PoolType,
  TradeType,
  buildBaseRoute,
  type Currency,
  type PoolRecord,
  type SmartTrade,
  type StablePool,
  type Token,
  type TradeRoute,
} from '../../exchange'
import { configureChainSettings, getChainSettings } from '../../exchange/chainSettings'
import { TEST_SETTINGS } from '../../exchange/test/fixtures'

/** Small hand-made trades for the encoder tests: every leg kind, exact in and out, native on either side. */
const address = (n: number) => getAddress(`0x${n.toString(16).padStart(40, '0')}`)

export const CHAIN_ID = 369
export const TA = new ERC20Token(CHAIN_ID, address(0xa1), 18, 'TA', 'Token A')
export const TB = new ERC20Token(CHAIN_ID, address(0xb2), 18, 'TB', 'Token B')
export const TC = new ERC20Token(CHAIN_ID, address(0xc3), 6, 'TC', 'Token C')
export const TD = new ERC20Token(CHAIN_ID, address(0xd4), 18, 'TD', 'Token D')
// Pure tests bring made-up chain settings unless a devnet test installed real ones first.
if (!getChainSettings(369)) configureChainSettings(TEST_SETTINGS)
export const PLS = Native.onChain(CHAIN_ID)
export const WPLS = PLS.wrapped
export const E18 = 10n ** 18n

export { v2, v3 }

let nextPool = 0x9000
export function stable(tokens: Token[]): StablePool {
  return {
    type: PoolType.STABLE,
    address: address(nextPool++),
    balances: tokens.map((t) => CurrencyAmount.fromRawAmount(t, 1000n * E18)),
    amplifier: 1000n,
    fee: new Percent(4n, 10000n),
  }
}

export function route(pools: PoolRecord[], input: Currency, output: Currency, inRaw: bigint, outRaw: bigint, percent = 100): TradeRoute {
  const base = buildBaseRoute(pools, input, output)
  return {
    type: base.type,
    pools,
    path: base.path,
    percent,
    inputAmount: CurrencyAmount.fromRawAmount(input, inRaw),
    outputAmount: CurrencyAmount.fromRawAmount(output, outRaw),
  }
}

export function trade(tradeType: TradeType, routes: TradeRoute[]): SmartTrade {
  const sum = (pick: (r: TradeRoute) => CurrencyAmount<Currency>) => routes.map(pick).reduce((a, b) => a.add(b))
  return {
    tradeType,
    routes,
    gasEstimate: 0n,
    gasEstimateInUSD: CurrencyAmount.fromRawAmount(TC, 0n),
    inputAmount: sum((r) => r.inputAmount),
    outputAmount: sum((r) => r.outputAmount),
  }
}

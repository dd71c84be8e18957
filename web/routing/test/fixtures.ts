import { CurrencyAmount, ERC20Token, Percent, PoolType, type Token, type V2Pool, type V3Pool } from '../../exchange'
import { configureRouting, type RoutingDeploymentJson } from '../config/settings'
import { clearPairCombinationCache } from '../candidates/pairCombinations'

export const CHAIN_ID = 369

const addr = (n: number) => `0x${n.toString(16).padStart(40, '0')}`

export const TEST_DEPLOYMENT: RoutingDeploymentJson = {
  chain: { id: CHAIN_ID, shortName: 'pulse', rpcHttp: 'http://127.0.0.1:1', multicall3: '0xcA11bde05977b3631167028862bE2a173976CA11' },
  contracts: {
    wrappedNative: addr(0xa0),
    v1Factory: '0x1111111111111111111111111111111111111111',
    v1PairInitCodeHash: '0x96e8ac4277198ff8b6f785478aa9a39f403cb768dd02cbee326c3e7da348845f',
    v2Factory: '0x2222222222222222222222222222222222222222',
    v2PairInitCodeHash: '0x96e8ac4277198ff8b6f785478aa9a39f403cb768dd02cbee326c3e7da348845f',
    v3PoolDeployer: '0x3333333333333333333333333333333333333333',
    v3PoolInitCodeHash: '0xe34f199b19b2b4f47f68442619d555527d244f78a3297ea89325f843f87b8b54',
    v3Quoter: '0x4444444444444444444444444444444444444444',
    mixedRouteQuoter: '0x5555555555555555555555555555555555555555',
    interfaceMulticall: '0x6666666666666666666666666666666666666666',
  },
  tokens: { dtoken: addr(0xa1), dai: addr(0xa2), usdc: addr(0xa3), usdt: addr(0xa4) },
  services: { defiLlamaApi: 'http://127.0.0.1:1' },
}

export function useTestRouting() {
  clearPairCombinationCache()
  return configureRouting(TEST_DEPLOYMENT)
}

export const WPLS = new ERC20Token(CHAIN_ID, addr(0xa0), 18, 'WPLS', 'Wrapped Pulse')
export const DEX = new ERC20Token(CHAIN_ID, addr(0xa1), 18, 'DEX', 'DEX')
export const DAI = new ERC20Token(CHAIN_ID, addr(0xa2), 18, 'DAI', 'Dai')
export const USDC = new ERC20Token(CHAIN_ID, addr(0xa3), 6, 'USDC', 'USD Coin')
export const USDT = new ERC20Token(CHAIN_ID, addr(0xa4), 6, 'USDT', 'Tether')
export const TA = new ERC20Token(CHAIN_ID, addr(0xb1), 18, 'TA', 'Token A')
export const TB = new ERC20Token(CHAIN_ID, addr(0xb2), 18, 'TB', 'Token B')
export const TC = new ERC20Token(CHAIN_ID, addr(0xb3), 18, 'TC', 'Token C')
export const TD = new ERC20Token(CHAIN_ID, addr(0xb4), 8, 'TD', 'Token D')

export const E18 = 10n ** 18n

export function v2(a: Token, b: Token, reserveA: bigint = 1000n * E18, reserveB: bigint = 1000n * E18, tvlUSD?: bigint): V2Pool {
  const [t0, r0, t1, r1] = a.sortsBefore(b) ? [a, reserveA, b, reserveB] : [b, reserveB, a, reserveA]
  return {
    type: PoolType.V2,
    reserve0: CurrencyAmount.fromRawAmount(t0, r0),
    reserve1: CurrencyAmount.fromRawAmount(t1, r1),
    ...(tvlUSD === undefined ? {} : { tvlUSD }),
  }
}

let nextPool = 0x1000
export function v3(a: Token, b: Token, fee: 100 | 500 | 2500 | 10000 = 2500, tvlUSD?: bigint): V3Pool {
  const [token0, token1] = a.sortsBefore(b) ? [a, b] : [b, a]
  return {
    type: PoolType.V3,
    token0,
    token1,
    fee,
    liquidity: 10n ** 24n,
    sqrtRatioX96: 1n << 96n,
    tick: 0,
    address: addr(nextPool++) as `0x${string}`,
    token0ProtocolFee: new Percent(0, 100),
    token1ProtocolFee: new Percent(0, 100),
    ...(tvlUSD === undefined ? {} : { tvlUSD }),
  }
}

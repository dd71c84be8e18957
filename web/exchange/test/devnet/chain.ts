import { readFileSync } from 'node:fs'
import { createPublicClient, createWalletClient, http, parseAbi, type Abi, type Address } from 'viem'
import { chainSettingsFromDeployment, configureChainSettings, type DeploymentSettingsJson } from '../../chainSettings'
import { ERC20Token } from '../../currency/erc20Token'

/** The devnet's settings document as its wrapper writes it. */
export interface DevnetSettings extends DeploymentSettingsJson {
  contracts: Record<string, string | null> & DeploymentSettingsJson['contracts']
  tokens: Record<string, { address: Address; symbol: string; name: string; decimals: number }>
  devnet: {
    accounts: Address[]
    pairs: { source: string; tokens: [string, string]; address: Address }[]
    pools: { tokens: [string, string]; fee: number; address: Address; positions: { tickLower: number; tickUpper: number }[] }[]
  }
}

export function loadDevnet() {
  const rpcUrl = process.env.DEVNET_RPC_URL
  const settingsPath = process.env.DEVNET_SETTINGS
  if (!rpcUrl || !settingsPath) throw new Error('run under devnet/scripts/with-devnet.sh (DEVNET_RPC_URL and DEVNET_SETTINGS unset)')
  const settings = JSON.parse(readFileSync(settingsPath, 'utf8')) as DevnetSettings
  configureChainSettings(chainSettingsFromDeployment(settings))
  const chain = {
    id: settings.chain.id,
    name: 'devnet',
    nativeCurrency: { name: 'Pulse', symbol: 'PLS', decimals: 18 },
    rpcUrls: { default: { http: [rpcUrl] } },
  } as const
  const transport = http(rpcUrl, { batch: true, retryCount: 0 })
  const publicClient = createPublicClient({ chain, transport })
  const account = settings.devnet.accounts[0]
  const walletClient = createWalletClient({ chain, transport, account })
  const token = (key: string) => {
    const t = settings.tokens[key]
    return new ERC20Token(settings.chain.id, t.address, t.decimals, t.symbol, t.name)
  }
  const contract = (role: string) => {
    const address = settings.contracts[role]
    if (!address) throw new Error(`devnet settings have no contract "${role}"`)
    return address as Address
  }

  /** Sends a transaction from the first dev account and waits for it; returns the simulated result. */
  async function write<T = unknown>(address: Address, abi: Abi, functionName: string, args: unknown[]): Promise<T> {
    const { result, request } = await publicClient.simulateContract({ address, abi, functionName, args, account } as never)
    // the node's estimate falls short for calls that go through callbacks; the dev chain's limit is ample
    const hash = await walletClient.writeContract({ ...(request as object), gas: 12_000_000n } as never)
    const receipt = await publicClient.waitForTransactionReceipt({ hash, pollingInterval: 20 })
    if (receipt.status !== 'success') {
      const tx = await publicClient.getTransaction({ hash })
      throw new Error(`${functionName} reverted (gas used ${receipt.gasUsed} of ${tx.gas})`)
    }
    return result as T
  }

  return { settings, publicClient, walletClient, account, token, contract, write }
}

export const ABI = {
  erc20: parseAbi([
    'function approve(address spender, uint256 amount) returns (bool)',
    'function mint(address to, uint256 amount)',
    'function balanceOf(address owner) view returns (uint256)',
  ]),
  v2Factory: parseAbi(['function getPair(address tokenA, address tokenB) view returns (address)']),
  v3Factory: parseAbi([
    'function getPool(address tokenA, address tokenB, uint24 fee) view returns (address)',
    'function createPool(address tokenA, address tokenB, uint24 fee) returns (address)',
  ]),
  pool: parseAbi([
    'function initialize(uint160 sqrtPriceX96)',
    'function slot0() view returns (uint160 sqrtPriceX96, int24 tick, uint16 observationIndex, uint16 observationCardinality, uint16 observationCardinalityNext, uint32 feeProtocol, bool unlocked)',
    'function liquidity() view returns (uint128)',
    'function ticks(int24 tick) view returns (uint128 liquidityGross, int128 liquidityNet, uint256 feeGrowthOutside0X128, uint256 feeGrowthOutside1X128, int56 tickCumulativeOutside, uint160 secondsPerLiquidityOutsideX128, uint32 secondsOutside, bool initialized)',
  ]),
  positionManager: parseAbi([
    'struct MintParams { address token0; address token1; uint24 fee; int24 tickLower; int24 tickUpper; uint256 amount0Desired; uint256 amount1Desired; uint256 amount0Min; uint256 amount1Min; address recipient; uint256 deadline; }',
    'struct DecreaseLiquidityParams { uint256 tokenId; uint128 liquidity; uint256 amount0Min; uint256 amount1Min; uint256 deadline; }',
    'struct CollectParams { uint256 tokenId; address recipient; uint128 amount0Max; uint128 amount1Max; }',
    'function mint(MintParams params) payable returns (uint256 tokenId, uint128 liquidity, uint256 amount0, uint256 amount1)',
    'function decreaseLiquidity(DecreaseLiquidityParams params) payable returns (uint256 amount0, uint256 amount1)',
    'function collect(CollectParams params) payable returns (uint256 amount0, uint256 amount1)',
  ]),
  quoter: parseAbi([
    'struct QuoteExactInputSingleParams { address tokenIn; address tokenOut; uint256 amountIn; uint24 fee; uint160 sqrtPriceLimitX96; }',
    'struct QuoteExactOutputSingleParams { address tokenIn; address tokenOut; uint256 amount; uint24 fee; uint160 sqrtPriceLimitX96; }',
    'function quoteExactInputSingle(QuoteExactInputSingleParams params) returns (uint256 amountOut, uint160 sqrtPriceX96After, uint32 initializedTicksCrossed, uint256 gasEstimate)',
    'function quoteExactOutputSingle(QuoteExactOutputSingleParams params) returns (uint256 amountIn, uint160 sqrtPriceX96After, uint32 initializedTicksCrossed, uint256 gasEstimate)',
  ]),
  router: parseAbi([
    'struct ExactInputSingleParams { address tokenIn; address tokenOut; uint24 fee; address recipient; uint256 amountIn; uint256 amountOutMinimum; uint160 sqrtPriceLimitX96; }',
    'struct ExactOutputSingleParams { address tokenIn; address tokenOut; uint24 fee; address recipient; uint256 amountOut; uint256 amountInMaximum; uint160 sqrtPriceLimitX96; }',
    'function exactInputSingle(ExactInputSingleParams params) payable returns (uint256 amountOut)',
    'function exactOutputSingle(ExactOutputSingleParams params) payable returns (uint256 amountIn)',
  ]),
}

/** Deterministic pseudo-random numbers (mulberry32), so a failing amount can be replayed. */
export function seededRandom(seed: number): () => number {
  let a = seed >>> 0
  return () => {
    a = (a + 0x6d2b79f5) >>> 0
    let t = a
    t = Math.imul(t ^ (t >>> 15), t | 1)
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61)
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296
  }
}

/** A random amount spread log-uniformly between 1 and `max` raw units. */
export function logUniform(random: () => number, max: bigint): bigint {
  const digits = max.toString().length
  const exponent = Math.floor(random() * digits)
  const mantissa = BigInt(Math.floor(random() * 1e6) + 1)
  const value = (mantissa * 10n ** BigInt(exponent)) / 1_000_000n
  return value < 1n ? 1n : value > max ? max : value
}

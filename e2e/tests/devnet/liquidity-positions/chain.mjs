// Chain set-up and reads of the positions browser tests, sent from the
// node's unlocked account [3] (the liquidity area's own account).
import { createRequire } from 'node:module'
import { pathToFileURL } from 'node:url'
import { repoRoot } from '../../harness.mjs'
import { receiptOf, rpc, settings } from '../fixtures.mjs'

const requireFromDevnet = createRequire(`${repoRoot}/devnet/package.json`)
const viem = await import(pathToFileURL(requireFromDevnet.resolve('viem')).href.replace('/_cjs/', '/_esm/'))
const { decodeFunctionResult, encodeFunctionData, parseAbi } = viem

export const account = settings.devnet.accounts[3]
const FAR_DEADLINE = 2n ** 40n
const MAX = 2n ** 256n - 1n
const MAX128 = 2n ** 128n - 1n

const ERC20 = parseAbi([
  'function approve(address, uint256) returns (bool)',
  'function balanceOf(address) view returns (uint256)',
  'function symbol() view returns (string)',
])
const MANAGER = parseAbi([
  'struct MintParams { address token0; address token1; uint24 fee; int24 tickLower; int24 tickUpper; uint256 amount0Desired; uint256 amount1Desired; uint256 amount0Min; uint256 amount1Min; address recipient; uint256 deadline; }',
  'function mint(MintParams params) payable returns (uint256 tokenId, uint128 liquidity, uint256 amount0, uint256 amount1)',
  'function balanceOf(address) view returns (uint256)',
  'function tokenOfOwnerByIndex(address, uint256) view returns (uint256)',
  'function positions(uint256) view returns (uint96, address, address token0, address token1, uint24 fee, int24 tickLower, int24 tickUpper, uint128 liquidity, uint256, uint256, uint128, uint128)',
  'struct DecreaseLiquidityParams { uint256 tokenId; uint128 liquidity; uint256 amount0Min; uint256 amount1Min; uint256 deadline; }',
  'function decreaseLiquidity(DecreaseLiquidityParams params) returns (uint256 amount0, uint256 amount1)',
  'struct CollectParams { uint256 tokenId; address recipient; uint128 amount0Max; uint128 amount1Max; }',
  'function collect(CollectParams params) returns (uint256 amount0, uint256 amount1)',
])
const POOL = parseAbi(['function slot0() view returns (uint160, int24 tick, uint16, uint16, uint16, uint32, bool)'])
const FACTORY = parseAbi(['function getPool(address, address, uint24) view returns (address)', 'function getPair(address, address) view returns (address)'])
const SWAP = parseAbi([
  'struct ExactInputSingleParams { address tokenIn; address tokenOut; uint24 fee; address recipient; uint256 amountIn; uint256 amountOutMinimum; uint160 sqrtPriceLimitX96; }',
  'function exactInputSingle(ExactInputSingleParams params) payable returns (uint256 amountOut)',
])
const CLASSIC_ROUTER = parseAbi([
  'function addLiquidity(address tokenA, address tokenB, uint256 amountADesired, uint256 amountBDesired, uint256 amountAMin, uint256 amountBMin, address to, uint256 deadline) returns (uint256, uint256, uint256)',
])

const contracts = settings.contracts
export const tokenAddress = (key) => settings.tokens[key].address
const units = (key, whole) => BigInt(whole) * 10n ** BigInt(settings.tokens[key].decimals)

/** A static call as `from` (an unlocked account or any address). */
export async function callAs(from, to, abi, functionName, args = [], block = 'latest') {
  const data = encodeFunctionData({ abi, functionName, args })
  const result = await rpc('eth_call', [{ from, to, data }, block])
  return decodeFunctionResult({ abi, functionName, data: result })
}

const call = (to, abi, functionName, args = [], from = account) => callAs(from, to, abi, functionName, args)
const send = (to, abi, functionName, args) => sendAs(account, to, abi, functionName, args)

/** A transaction from an unlocked account, waited for; a revert throws. */
export async function sendAs(from, to, abi, functionName, args, value = 0n) {
  const data = encodeFunctionData({ abi, functionName, args })
  const hash = await rpc('eth_sendTransaction', [{ from, to, data, gas: '0x989680', value: `0x${value.toString(16)}` }])
  const receipt = await receiptOf(hash)
  if (receipt.status !== '0x1') throw new Error(`${functionName} reverted`)
  return receipt
}

export const balanceOf = (token, owner = account, block = 'latest') => callAs(account, token, ERC20, 'balanceOf', [owner], block)

/** The symbol the token contract itself answers (the wrapped native one differs from the settings' name). */
export const chainSymbol = (token) => call(token, ERC20, 'symbol')

/** A position of account [3] around the current price of a seeded pool, then trades both ways so it earns fees. */
export async function mintEarningPosition([keyA, keyB], fee, spacing) {
  const [a, b] = [tokenAddress(keyA), tokenAddress(keyB)]
  const [token0, token1] = a.toLowerCase() < b.toLowerCase() ? [a, b] : [b, a]
  const [key0, key1] = token0 === a ? [keyA, keyB] : [keyB, keyA]
  for (const token of [token0, token1]) {
    await send(token, ERC20, 'approve', [contracts.positionManager, MAX])
    await send(token, ERC20, 'approve', [contracts.smartRouter, MAX])
  }
  const pool = await call(contracts.v3Factory, FACTORY, 'getPool', [token0, token1, fee])
  const [, tick] = await call(pool, POOL, 'slot0')
  const base = Math.floor(tick / spacing) * spacing
  await send(contracts.positionManager, MANAGER, 'mint', [
    {
      token0,
      token1,
      fee,
      tickLower: base - 20 * spacing,
      tickUpper: base + 20 * spacing,
      amount0Desired: units(key0, 2000),
      amount1Desired: units(key1, 2000),
      amount0Min: 0n,
      amount1Min: 0n,
      recipient: account,
      deadline: FAR_DEADLINE,
    },
  ])
  const count = await call(contracts.positionManager, MANAGER, 'balanceOf', [account])
  const tokenId = await call(contracts.positionManager, MANAGER, 'tokenOfOwnerByIndex', [account, count - 1n])
  for (const [tokenIn, tokenOut, key] of [
    [token0, token1, key0],
    [token1, token0, key1],
  ]) {
    await send(contracts.smartRouter, SWAP, 'exactInputSingle', [
      {
        tokenIn,
        tokenOut,
        fee,
        recipient: account,
        amountIn: units(key, 300),
        amountOutMinimum: 0n,
        sqrtPriceLimitX96: 0n,
      },
    ])
  }
  return { tokenId, token0, token1 }
}

/** What collecting everything would pay the owner now (a static call). */
export async function owedFees(tokenId) {
  return call(contracts.positionManager, MANAGER, 'collect', [{ tokenId, recipient: account, amount0Max: MAX128, amount1Max: MAX128 }])
}

/** What withdrawing the whole liquidity would pay now (a static call). */
export async function withdrawable(tokenId) {
  const position = await call(contracts.positionManager, MANAGER, 'positions', [tokenId])
  return call(contracts.positionManager, MANAGER, 'decreaseLiquidity', [
    {
      tokenId,
      liquidity: position[7],
      amount0Min: 0n,
      amount1Min: 0n,
      deadline: FAR_DEADLINE,
    },
  ])
}

/** LP tokens of a classic pair for account [3], added through that kind's router. */
export async function addClassicLiquidity(kind, [keyA, keyB]) {
  const router = kind === 'v1' ? contracts.v1Router : contracts.v2Router
  const factory = kind === 'v1' ? contracts.v1Factory : contracts.v2Factory
  const [a, b] = [tokenAddress(keyA), tokenAddress(keyB)]
  await send(a, ERC20, 'approve', [router, MAX])
  await send(b, ERC20, 'approve', [router, MAX])
  await send(router, CLASSIC_ROUTER, 'addLiquidity', [a, b, units(keyA, 500), units(keyB, 500), 0n, 0n, account, FAR_DEADLINE])
  return call(factory, FACTORY, 'getPair', [a, b])
}

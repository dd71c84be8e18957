// Chain set-up and reads of the staked-position browser test, sent from the
// node's unlocked account [8], which holds only native PLS: it wraps and
// swaps for the pool's tokens itself.
import { createRequire } from 'node:module'
import { pathToFileURL } from 'node:url'
import { repoRoot } from '../../harness.mjs'
import { rpc, settings } from '../fixtures.mjs'
import { callAs, sendAs } from '../liquidity-positions/chain.mjs'

const requireFromDevnet = createRequire(`${repoRoot}/devnet/package.json`)
const viem = await import(pathToFileURL(requireFromDevnet.resolve('viem')).href.replace('/_cjs/', '/_esm/'))
const { parseAbi } = viem

export const account = settings.devnet.accounts[8]
export const farm = settings.contracts.masterChefV3
const contracts = settings.contracts
const FAR_DEADLINE = 2n ** 40n
const MAX = 2n ** 256n - 1n
const MAX128 = 2n ** 128n - 1n
const ether = (whole) => BigInt(whole) * 10n ** 18n

const ERC20 = parseAbi([
  'function allowance(address, address) view returns (uint256)',
  'function approve(address, uint256) returns (bool)',
  'function balanceOf(address) view returns (uint256)',
  'function deposit() payable',
])
const MANAGER = parseAbi([
  'struct MintParams { address token0; address token1; uint24 fee; int24 tickLower; int24 tickUpper; uint256 amount0Desired; uint256 amount1Desired; uint256 amount0Min; uint256 amount1Min; address recipient; uint256 deadline; }',
  'function mint(MintParams params) payable returns (uint256 tokenId, uint128 liquidity, uint256 amount0, uint256 amount1)',
  'function ownerOf(uint256) view returns (address)',
  'function safeTransferFrom(address from, address to, uint256 tokenId)',
  'function positions(uint256) view returns (uint96, address, address token0, address token1, uint24 fee, int24 tickLower, int24 tickUpper, uint128 liquidity, uint256, uint256, uint128, uint128)',
  'struct CollectParams { uint256 tokenId; address recipient; uint128 amount0Max; uint128 amount1Max; }',
  'function collect(CollectParams params) returns (uint256 amount0, uint256 amount1)',
])
const FARM = parseAbi(['function balanceOf(address) view returns (uint256)', 'function stakerOf(uint256) view returns (address)'])
const POOL = parseAbi(['function slot0() view returns (uint160, int24 tick, uint16, uint16, uint16, uint32, bool)'])
const FACTORY = parseAbi(['function getPool(address, address, uint24) view returns (address)'])
const SWAP = parseAbi([
  'struct ExactInputSingleParams { address tokenIn; address tokenOut; uint24 fee; address recipient; uint256 amountIn; uint256 amountOutMinimum; uint160 sqrtPriceLimitX96; }',
  'function exactInputSingle(ExactInputSingleParams params) payable returns (uint256 amountOut)',
])

export const wpls = settings.tokens.wpls.address
export const usdc = settings.tokens.usdc.address
export const zoq = settings.tokens.gtoken.address
const FEE = 500
const SPACING = 10

const call = (to, abi, functionName, args = [], from = account) => callAs(from, to, abi, functionName, args)
const send = (to, abi, functionName, args, value = 0n) => sendAs(account, to, abi, functionName, args, value)

export const balanceOf = (token, owner = account) => call(token, ERC20, 'balanceOf', [owner])
export const allowance = (token, spender) => call(token, ERC20, 'allowance', [account, spender])
export const nativeBalance = async (owner = account) => BigInt(await rpc('eth_getBalance', [owner, 'latest']))
export const ownerOf = (tokenId) => call(contracts.positionManager, MANAGER, 'ownerOf', [tokenId])
export const stakerOf = (tokenId) => call(farm, FARM, 'stakerOf', [tokenId])
export const stakedCount = () => call(farm, FARM, 'balanceOf', [account])
export const liquidityOf = async (tokenId) => (await call(contracts.positionManager, MANAGER, 'positions', [tokenId]))[7]
export const blockNumber = async () => BigInt(await rpc('eth_blockNumber', []))

const swapSingle = (tokenIn, tokenOut, amountIn, value = 0n) =>
  send(
    contracts.smartRouter,
    SWAP,
    'exactInputSingle',
    [{ tokenIn, tokenOut, fee: FEE, recipient: account, amountIn, amountOutMinimum: 0n, sqrtPriceLimitX96: 0n }],
    value,
  )

/** Trades both ways through the WPLS/USDC 0.05% pool, so positions in range earn fees in both tokens. */
export async function tradeBothWays() {
  await swapSingle(wpls, usdc, ether(20_000_000), ether(20_000_000))
  await swapSingle(usdc, wpls, 2_000n * 10n ** 6n)
}

/** A WPLS/USDC position of account [8] around the current price, staked in the farm by safeTransferFrom. */
export async function mintAndStake() {
  await send(wpls, ERC20, 'deposit', [], ether(100_000_000))
  await swapSingle(wpls, usdc, ether(150_000_000), ether(150_000_000))
  for (const token of [wpls, usdc]) await send(token, ERC20, 'approve', [contracts.positionManager, MAX])
  await send(usdc, ERC20, 'approve', [contracts.smartRouter, MAX])
  const [token0, token1] = wpls.toLowerCase() < usdc.toLowerCase() ? [wpls, usdc] : [usdc, wpls]
  const pool = await call(contracts.v3Factory, FACTORY, 'getPool', [token0, token1, FEE])
  const [, tick] = await call(pool, POOL, 'slot0')
  const base = Math.floor(tick / SPACING) * SPACING
  const desired = (t) => (t === wpls ? ether(100_000_000) : 12_000n * 10n ** 6n)
  const params = {
    token0,
    token1,
    fee: FEE,
    tickLower: base - 60 * SPACING,
    tickUpper: base + 60 * SPACING,
    amount0Desired: desired(token0),
    amount1Desired: desired(token1),
    amount0Min: 0n,
    amount1Min: 0n,
    recipient: account,
    deadline: FAR_DEADLINE,
  }
  const [tokenId] = await call(contracts.positionManager, MANAGER, 'mint', [params])
  await send(contracts.positionManager, MANAGER, 'mint', [params])
  await send(contracts.positionManager, MANAGER, 'safeTransferFrom', [account, farm, tokenId])
  return { tokenId, token0, token1 }
}

/** What the manager would pay its holder, the farm, for collecting everything now (a static call). */
export function owedFees(tokenId) {
  return call(contracts.positionManager, MANAGER, 'collect', [{ tokenId, recipient: farm, amount0Max: MAX128, amount1Max: MAX128 }], farm)
}

/** The account's transactions mined after block `since`, with what each cost in gas. */
export async function transactionsSince(since) {
  const latest = await blockNumber()
  const out = []
  for (let n = since + 1n; n <= latest; n++) {
    const block = await rpc('eth_getBlockByNumber', [`0x${n.toString(16)}`, true])
    for (const tx of block.transactions.filter((t) => t.from.toLowerCase() === account.toLowerCase())) {
      const receipt = await rpc('eth_getTransactionReceipt', [tx.hash])
      out.push({ to: tx.to, status: receipt.status, cost: BigInt(receipt.gasUsed) * BigInt(receipt.effectiveGasPrice) })
    }
  }
  return out
}

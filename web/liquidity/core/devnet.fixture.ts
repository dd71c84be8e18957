import { createWalletClient, decodeEventLog, http, maxUint256, parseAbi, zeroAddress, type Hex } from 'viem'
import { Native, Pool, type Currency, type FeeAmount, type Token } from '../../exchange'
import { PoolState } from '../../shared/liquidity'
import { loadDevnet as loadRoutingDevnet } from '../../routing/test/devnet'
import { POSITION_MANAGER_ABI, type MethodParameters } from '../../shared/liquidity-forms/core/positionManagerCalls'

export type Address = `0x${string}`

const ERC20_ABI = parseAbi(['function approve(address, uint256) returns (bool)', 'function balanceOf(address) view returns (uint256)'])
const FACTORY_ABI = parseAbi(['function getPool(address, address, uint24) view returns (address)'])
const POOL_ABI = parseAbi([
  'function slot0() view returns (uint160 sqrtPriceX96, int24 tick, uint16, uint16, uint16, uint32, bool)',
  'function liquidity() view returns (uint128)',
])
const ROUTER_ABI = parseAbi([
  'struct ExactInputSingleParams { address tokenIn; address tokenOut; uint24 fee; address recipient; uint256 amountIn; uint256 amountOutMinimum; uint160 sqrtPriceLimitX96; }',
  'function exactInputSingle(ExactInputSingleParams params) payable returns (uint256 amountOut)',
])
const INCREASE_EVENT = parseAbi(['event IncreaseLiquidity(uint256 indexed tokenId, uint128 liquidity, uint256 amount0, uint256 amount1)'])

export function loadDevnet(accountIndex: number) {
  const base = loadRoutingDevnet()
  const json = base.json as typeof base.json & { devnet: { accounts: Address[] } }
  const account = json.devnet.accounts[accountIndex]
  const wallet = createWalletClient({ account, transport: http(base.rpcUrl) })
  const positionManager = json.contracts.positionManager as Address
  return { ...base, json, account, wallet, positionManager, native: Native.onChain(json.chain.id) }
}

export type Devnet = ReturnType<typeof loadDevnet>

export async function send(devnet: Devnet, to: Address, { calldata, value }: MethodParameters) {
  const gas = await devnet.client.estimateGas({ account: devnet.account, to, data: calldata, value })
  const hash = await devnet.wallet.sendTransaction({ chain: null, to, data: calldata, value, gas: (gas * 11000n) / 10000n })
  const receipt = await devnet.client.waitForTransactionReceipt({ hash })
  if (receipt.status !== 'success') throw new Error(`transaction reverted: ${hash}`)
  return { receipt, gasCost: receipt.gasUsed * receipt.effectiveGasPrice }
}

export async function approveAll(devnet: Devnet, spender: Address, tokens: Token[]) {
  for (const token of tokens) {
    const hash = await devnet.wallet.writeContract({
      chain: null,
      address: token.address as Address,
      abi: ERC20_ABI,
      functionName: 'approve',
      args: [spender, maxUint256],
    })
    await devnet.client.waitForTransactionReceipt({ hash })
  }
}

export async function balanceOf(devnet: Devnet, currency: Currency, owner: Address = devnet.account): Promise<bigint> {
  if (currency.isNative) return devnet.client.getBalance({ address: owner })
  return devnet.client.readContract({ address: (currency as Token).address as Address, abi: ERC20_ABI, functionName: 'balanceOf', args: [owner] })
}

/** The pool as the page's lookup sees it at the newest block. */
export async function readPool(devnet: Devnet, a: Token, b: Token, fee: FeeAmount): Promise<{ state: PoolState; pool: Pool | null }> {
  const address = await devnet.client.readContract({
    address: devnet.json.contracts.v3Factory as Address,
    abi: FACTORY_ABI,
    functionName: 'getPool',
    args: [a.address as Address, b.address as Address, fee],
  })
  if (address === zeroAddress) return { state: PoolState.NOT_EXISTS, pool: null }
  const [sqrtPriceX96, tick] = await devnet.client.readContract({ address, abi: POOL_ABI, functionName: 'slot0' })
  const liquidity = await devnet.client.readContract({ address, abi: POOL_ABI, functionName: 'liquidity' })
  return { state: PoolState.EXISTS, pool: new Pool(a, b, fee, sqrtPriceX96, liquidity, tick, []) }
}

/** Runs a call and returns how much of each currency left (positive) or reached (negative) the account, gas excluded. */
export async function measure(
  devnet: Devnet,
  currencies: Currency[],
  run: () => Promise<{ gasCost: bigint; receipt: { logs: { data: Hex; topics: Hex[] }[] } }>,
) {
  const before = await Promise.all(currencies.map((c) => balanceOf(devnet, c)))
  const { gasCost, receipt } = await run()
  const after = await Promise.all(currencies.map((c) => balanceOf(devnet, c)))
  const spent = currencies.map((c, i) => before[i] - after[i] - (c.isNative ? gasCost : 0n))
  return { spent, receipt }
}

/** The token id and liquidity the manager reports for a mint or increase. */
export function increaseEvent(logs: { data: Hex; topics: Hex[] }[]) {
  for (const log of logs) {
    try {
      const event = decodeEventLog({ abi: INCREASE_EVENT, data: log.data, topics: log.topics as [Hex, ...Hex[]] })
      return event.args
    } catch {
      // other contracts' events
    }
  }
  throw new Error('no IncreaseLiquidity event')
}

export async function readPosition(devnet: Devnet, tokenId: bigint) {
  const p = await devnet.client.readContract({ address: devnet.positionManager, abi: POSITION_MANAGER_ABI, functionName: 'positions', args: [tokenId] })
  return { tickLower: p[5], tickUpper: p[6], liquidity: p[7] }
}

/** What collecting everything would pay now, as the position page asks it (a simulated collect by the owner). */
export async function owedFees(devnet: Devnet, tokenId: bigint): Promise<[bigint, bigint]> {
  const max = 2n ** 128n - 1n
  const { result } = await devnet.client.simulateContract({
    account: devnet.account,
    address: devnet.positionManager,
    abi: POSITION_MANAGER_ABI,
    functionName: 'collect',
    args: [{ tokenId, recipient: devnet.account, amount0Max: max, amount1Max: max }],
  })
  return result as unknown as [bigint, bigint]
}

/** Some trading through a pool in both directions, so that its positions earn fees in both tokens. */
export async function tradeBothWays(devnet: Devnet, a: Token, b: Token, fee: FeeAmount, amountA: bigint, amountB: bigint) {
  const router = devnet.json.contracts.smartRouter as Address
  await approveAll(devnet, router, [a, b])
  for (const [tokenIn, tokenOut, amountIn] of [
    [a, b, amountA],
    [b, a, amountB],
  ] as const) {
    // simulated first so that a revert reports its reason
    const { request } = await devnet.client.simulateContract({
      account: devnet.account,
      address: router,
      abi: ROUTER_ABI,
      functionName: 'exactInputSingle',
      args: [
        {
          tokenIn: tokenIn.address as Address,
          tokenOut: tokenOut.address as Address,
          fee,
          recipient: devnet.account,
          amountIn,
          amountOutMinimum: 0n,
          sqrtPriceLimitX96: 0n,
        },
      ],
    })
    const gas = await devnet.client.estimateContractGas(request)
    const hash = await devnet.wallet.writeContract({ ...request, chain: null, gas: (gas * 12n) / 10n })
    const receipt = await devnet.client.waitForTransactionReceipt({ hash })
    if (receipt.status !== 'success') throw new Error(`trade reverted: ${hash} gas ${receipt.gasUsed} of ${gas}`)
  }
}

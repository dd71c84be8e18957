import { createClient, createWalletClient, http, maxUint256, parseAbi } from 'viem'
import { withReadActions } from '../../routing/chain/createReadClient'
import { CurrencyAmount, Native, Percent, TradeType, type Currency, type PoolType, type SmartTrade, type Token } from '../../exchange'
import { createOnChainPoolProvider } from '../../routing/candidates/candidatePools'
import { clearTokenPriceCache } from '../../routing/candidates/tokenPrices'
import { loadDevnet as loadRoutingDevnet, stablePriceApi } from '../../routing/test/devnet'
import { quoteProviderForChain } from '../../routing/chain/quoteProviderForChain'
import { getBestTrade } from '../../routing/search/getBestTrade'
import type { PoolProvider } from '../../routing/types'
import { transactionErrorToUserReadableMessage } from '../../shared/liquidity/transactionErrorMessage'
import { pickEstimatedCall, valueForEstimate } from './gasEstimate'
import { swapCallParameters } from './swapCallParameters'
import type { Address, SwapOptions } from './types'

const ERC20_ABI = parseAbi(['function approve(address, uint256) returns (bool)', 'function balanceOf(address) view returns (uint256)'])
export const SLIPPAGE = new Percent(50n, 10000n)

/** The devnet's settings and clients; the price API answers locally (stable coins at one dollar). */
export function loadDevnet() {
  const { json: routingJson, token, rpcUrl } = loadRoutingDevnet()
  const json = routingJson as typeof routingJson & { devnet: { accounts: Address[] } }
  // no cached block number: every quote must be taken at the newest block
  const client = withReadActions(createClient({ transport: http(rpcUrl), cacheTime: 0 }))
  clearTokenPriceCache()
  const poolProvider = createOnChainPoolProvider({ client, fetchImpl: stablePriceApi(['usdc', 'usdt', 'dai'].map((k) => json.tokens[k].address)) })
  const quoteProvider = quoteProviderForChain(json.chain.id, client)
  const native = Native.onChain(json.chain.id)
  return { json, client, rpcUrl, token, native, poolProvider, quoteProvider, router: json.contracts.smartRouter as Address }
}

export type Devnet = ReturnType<typeof loadDevnet>

export const units = (currency: Currency, whole: bigint) => CurrencyAmount.fromRawAmount(currency, whole * 10n ** BigInt(currency.decimals))

export async function balanceOf(devnet: Devnet, currency: Currency, owner: Address): Promise<bigint> {
  if (currency.isNative) return devnet.client.getBalance({ address: owner })
  return devnet.client.readContract({ address: (currency as Token).address, abi: ERC20_ABI, functionName: 'balanceOf', args: [owner] })
}

export async function approveRouter(devnet: Devnet, account: Address, tokens: Token[]) {
  const wallet = createWalletClient({ account, transport: http(devnet.rpcUrl) })
  for (const token of tokens) {
    const hash = await wallet.writeContract({ chain: null, address: token.address, abi: ERC20_ABI, functionName: 'approve', args: [devnet.router, maxUint256] })
    await devnet.client.waitForTransactionReceipt({ hash })
  }
}

/** Route finding at the newest block, as the page asks it. */
export async function findTrade(
  devnet: Devnet,
  amount: CurrencyAmount<Currency>,
  other: Currency,
  tradeType: TradeType,
  options: { allowedPoolTypes?: PoolType[]; poolProvider?: PoolProvider } = {},
) {
  const blockNumber = await devnet.client.getBlockNumber()
  return getBestTrade(amount, other, tradeType, {
    poolProvider: options.poolProvider ?? devnet.poolProvider,
    quoteProvider: devnet.quoteProvider,
    gasPriceWei: await devnet.client.getGasPrice(),
    blockNumber,
    allowedPoolTypes: options.allowedPoolTypes,
  })
}

export interface Execution {
  status: 'success' | 'reverted'
  /** What the recipient received of the output currency (gas taken out when the sender receives native). */
  received: bigint
  /** What the sender paid of the input currency, gas excluded. */
  spent: bigint
  routerLeftovers: bigint[]
}

/**
 * Encodes the trade, estimates gas as the page does (+10 %), sends it from the
 * account in the next block and measures both sides at that block.
 */
export async function executeTrade(
  devnet: Devnet,
  trade: SmartTrade,
  account: Address,
  options: Omit<SwapOptions, 'slippageTolerance'> & { slippageTolerance?: Percent },
): Promise<Execution> {
  const { calldata, value } = swapCallParameters(trade, { slippageTolerance: SLIPPAGE, ...options })
  const recipient = (options.recipient ?? account) as Address
  const input = trade.inputAmount.currency
  const output = trade.outputAmount.currency
  const [inBefore, outBefore] = [await balanceOf(devnet, input, account), await balanceOf(devnet, output, recipient)]

  const call = { to: devnet.router, data: calldata, value }
  let estimate: Parameters<typeof pickEstimatedCall<typeof call>>[0][number]
  try {
    estimate = { call, gasEstimate: await devnet.client.estimateGas({ account, to: call.to, data: call.data, value: valueForEstimate(call.value) }) }
  } catch (error) {
    // as the page does: the failed estimate is kept in readable words
    estimate = { call, error: transactionErrorToUserReadableMessage(error) }
  }
  const chosen = pickEstimatedCall([estimate])
  const wallet = createWalletClient({ account, transport: http(devnet.rpcUrl) })
  const hash = await wallet.sendTransaction({
    chain: null,
    to: chosen.call.to,
    data: chosen.call.data,
    value: BigInt(chosen.call.value),
    gas: (chosen.gasEstimate * 11000n) / 10000n,
  })
  const receipt = await devnet.client.waitForTransactionReceipt({ hash })
  const gas = receipt.gasUsed * receipt.effectiveGasPrice
  const [inAfter, outAfter] = [await balanceOf(devnet, input, account), await balanceOf(devnet, output, recipient)]
  const leftovers = await Promise.all([input.wrapped, output.wrapped].map((t) => balanceOf(devnet, t, devnet.router)))
  leftovers.push(await devnet.client.getBalance({ address: devnet.router }))
  return {
    status: receipt.status,
    received: outAfter - outBefore + (output.isNative && recipient === account ? gas : 0n),
    spent: inBefore - inAfter - (input.isNative ? gas : 0n),
    routerLeftovers: leftovers,
  }
}

/** The deadline the page passes: the newest block's time plus the default 1200 s, as decimal text. */
export async function pageDeadline(devnet: Devnet): Promise<string> {
  const block = await devnet.client.getBlock()
  return (block.timestamp + 1200n).toString()
}

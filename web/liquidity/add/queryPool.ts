import { getAddress, isAddress } from 'viem'
import { nativeCurrencyOf, Token } from '../../exchange'
import { queryChainFromSearch } from '../../frame/chains/active/resolveActiveChain'
import { ChainId } from '../../frame/chains/chainId'
import { NATIVE_CURRENCY_ADDRESS } from '../../frame/chains/constants'
import { V3_POOL_DEPLOYER_ADDRESSES, V3_POOL_INIT_CODE_HASHES, contractFor } from '../../frame/chains/contracts'
import { TOKENS, WNATIVE } from '../../frame/chains/tokens'
import { primeMulticallReads } from '../../frame/multicall/prime'
import { V3_POOL_ABI } from '../../routing/candidates/onchainPools'
import { deployment } from '../../frame/config/deployment'
import { currencyIdsFromQuery } from '../../shared/liquidity'
import { poolAddressOf, poolLookupTokens } from '../../shared/liquidity/poolLookups'
import { parseFeeTier } from '../../shared/liquidity-forms/core/feeTiers'
import { startPoolTicks } from '../../shared/liquidity-forms/poolTicks'

/**
 * The token a currency id of the address stands for, as the page resolves it:
 * the native currency's symbol (any case) or its placeholder address is the
 * wrapped native token, an address is that token; anything else names none.
 * Decimals and symbol do not take part in a pool's address.
 */
function tokenOfId(id: string | undefined, chainId: number): Token | undefined {
  if (!id) return undefined
  const nativeSymbol = nativeCurrencyOf(chainId)?.symbol
  if ((nativeSymbol !== undefined && id.toUpperCase() === nativeSymbol.toUpperCase()) || id.toLowerCase() === NATIVE_CURRENCY_ADDRESS.toLowerCase()) {
    const wrapped = WNATIVE[chainId as ChainId]
    return wrapped ? new Token(chainId, wrapped.address, wrapped.decimals, wrapped.symbol) : undefined
  }
  return isAddress(id, { strict: false }) ? new Token(chainId, getAddress(id), 18) : undefined
}

/**
 * The concentrated pool that `/add`'s address names (its two `currency`
 * values and the fee tier as the third), computed without a chain read, or
 * nothing when the address names no pool.
 */
export function poolOfAddQuery(
  search: string,
  chainId: number,
  deployer = contractFor(V3_POOL_DEPLOYER_ADDRESSES, chainId),
  initCodeHash = contractFor(V3_POOL_INIT_CODE_HASHES, chainId),
): `0x${string}` | undefined {
  const values = new URLSearchParams(search).getAll('currency')
  const tokens = TOKENS[chainId as ChainId] ?? {}
  const nativeSymbol = nativeCurrencyOf(chainId)?.symbol ?? 'PLS'
  const [idA, idB] = currencyIdsFromQuery(values, { nativeSymbol, defaultTokenB: (tokens.dtoken ?? tokens.usdc)?.address })
  const lookup = poolLookupTokens([tokenOfId(idA, chainId), tokenOfId(idB, chainId), parseFeeTier(values[2])])
  return poolAddressOf(lookup, deployer, initCodeHash)
}

/**
 * Sends the first reads of the pool the address names while the page's
 * scripts are still starting: its ticks request, which the chart's first
 * fetch takes, and its `slot0` and `liquidity` reads, which enter the
 * multicall results the pool lookup listens to. Only for the chain the
 * address names (else the default) and only in the browser.
 */
export function startQueryPoolReads(): void {
  if (typeof window === 'undefined') return
  const chainId = queryChainFromSearch(window.location.search) || ChainId.ETHEREUM
  const pool = poolOfAddQuery(window.location.search, chainId)
  if (!pool) return
  // The pool's state first: its answer has to be handled before hydration takes the
  // page's thread, or it waits behind the first render; the ticks come later anyway.
  void primeMulticallReads(chainId, [
    { abi: V3_POOL_ABI, address: pool, functionName: 'slot0' },
    { abi: V3_POOL_ABI, address: pool, functionName: 'liquidity' },
  ])
  startPoolTicks(chainId, pool, deployment.services.subgraphV3)
}

import { concatHex, keccak256 } from 'viem'
import { onChainSettingsChange, requireChainSetting } from '../chainSettings'
import type { Token } from '../currency/token'
import { create2Address } from '../utils/create2'

/** Factory and init-code hash of a classic pair kind on a chain; fails clearly when the deployment leaves them unset. */
export function classicPairDeployment(chainId: number, isV2: boolean): { factoryAddress: `0x${string}`; initCodeHash: `0x${string}` } {
  return isV2
    ? { factoryAddress: requireChainSetting(chainId, 'v2Factory'), initCodeHash: requireChainSetting(chainId, 'v2PairInitCodeHash') }
    : { factoryAddress: requireChainSetting(chainId, 'v1Factory'), initCodeHash: requireChainSetting(chainId, 'v1PairInitCodeHash') }
}

/** CREATE2 address of the classic pair of two tokens; the kind picks the init-code hash unless one is given. */
export function computePairAddress({
  factoryAddress,
  tokenA,
  tokenB,
  isV2,
  initCodeHash,
}: {
  factoryAddress: `0x${string}`
  tokenA: Token
  tokenB: Token
  isV2: boolean
  initCodeHash?: `0x${string}`
}): `0x${string}` {
  const [token0, token1] = tokenA.sortsBefore(tokenB) ? [tokenA, tokenB] : [tokenB, tokenA]
  const salt = keccak256(concatHex([token0.address, token1.address]))
  return create2Address(factoryAddress, salt, initCodeHash ?? classicPairDeployment(token0.chainId, isV2).initCodeHash)
}

// Addresses never change for a deployment, so they are computed once per pair and kind.
const pairAddressCache = new Map<string, `0x${string}`>()
onChainSettingsChange(() => pairAddressCache.clear())

/** Pair address of the V2 kind when `isV2`, else of the V1 kind, from the chain settings. */
export function getPairAddress(tokenA: Token, tokenB: Token, isV2 = false): `0x${string}` {
  const [token0, token1] = tokenA.sortsBefore(tokenB) ? [tokenA, tokenB] : [tokenB, tokenA]
  const key = `${token0.chainId}-${token0.address}-${token1.address}-${isV2}`
  let address = pairAddressCache.get(key)
  if (address === undefined) {
    const { factoryAddress, initCodeHash } = classicPairDeployment(token0.chainId, isV2)
    address = computePairAddress({ factoryAddress, tokenA: token0, tokenB: token1, isV2, initCodeHash })
    pairAddressCache.set(key, address)
  }
  return address
}

import { encodeAbiParameters, keccak256 } from 'viem'
import { onChainSettingsChange, requireChainSetting } from '../chainSettings'
import type { Token } from '../currency/token'
import { create2Address } from '../utils/create2'
import { FeeAmount } from './internalConstants'

const SALT_PARAMETERS = [{ type: 'address' }, { type: 'address' }, { type: 'uint24' }] as const

const poolAddressCache = new Map<string, `0x${string}`>()
onChainSettingsChange(() => poolAddressCache.clear())

/**
 * CREATE2 address of the concentrated pool of two tokens and a fee tier. The
 * deployer and init-code hash come from the chain settings unless given.
 */
export function computePoolAddress({
  deployerAddress,
  tokenA,
  tokenB,
  fee,
  initCodeHashManualOverride,
}: {
  deployerAddress?: `0x${string}` | string
  tokenA: Token
  tokenB: Token
  fee: FeeAmount | number
  initCodeHashManualOverride?: `0x${string}` | string
}): `0x${string}` {
  const [token0, token1] = tokenA.sortsBefore(tokenB) ? [tokenA, tokenB] : [tokenB, tokenA]
  const deployer = (deployerAddress ?? requireChainSetting(token0.chainId, 'v3PoolDeployer')) as `0x${string}`
  const initCodeHash = (initCodeHashManualOverride ?? requireChainSetting(token0.chainId, 'v3PoolInitCodeHash')) as `0x${string}`
  const key = `${deployer}_${initCodeHash}_${token0.address}_${token1.address}_${fee}`
  let address = poolAddressCache.get(key)
  if (address === undefined) {
    const salt = keccak256(encodeAbiParameters(SALT_PARAMETERS, [token0.address, token1.address, fee]))
    address = create2Address(deployer, salt, initCodeHash)
    poolAddressCache.set(key, address)
  }
  return address
}

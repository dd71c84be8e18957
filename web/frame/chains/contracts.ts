import { deployment, type Address, type BurnContractSetting, type Hash } from '../config/deployment'
import { ChainId } from './chainId'

type ChainTable<T> = Partial<Record<ChainId, T>>

function setting<T extends Address | Hash>(key: string): ChainTable<T> {
  const value = deployment.contracts[key]
  return typeof value === 'string' ? { [ChainId.ETHEREUM]: value as T } : {}
}

// Each table holds the deployment's value for chain 369, or no entry when the
// deployment does not supply that contract; callers treat a missing entry as
// a feature this chain lacks.
export const V1_FACTORY_ADDRESSES = setting<Address>('v1Factory')
export const V1_INIT_CODE_HASHES = setting<Hash>('v1PairInitCodeHash')
export const V2_FACTORY_ADDRESSES = setting<Address>('v2Factory')
export const V2_INIT_CODE_HASHES = setting<Hash>('v2PairInitCodeHash')
export const V1_ROUTER_ADDRESS = setting<Address>('v1Router')
export const V2_ROUTER_ADDRESS = setting<Address>('v2Router')
export const ROUTER_ADDRESS = V2_ROUTER_ADDRESS
export const SMART_ROUTER_ADDRESSES = setting<Address>('smartRouter')
export const V3_POOL_DEPLOYER_ADDRESSES = setting<Address>('v3PoolDeployer')
export const V3_FACTORY_ADDRESSES = setting<Address>('v3Factory')
export const V3_POOL_INIT_CODE_HASHES = setting<Hash>('v3PoolInitCodeHash')
export const V3_QUOTER_ADDRESSES = setting<Address>('v3Quoter')
export const MIXED_ROUTE_QUOTER_ADDRESSES = setting<Address>('mixedRouteQuoter')
export const TICK_LENS_ADDRESSES = setting<Address>('tickLens')
export const V3_MIGRATOR_ADDRESSES: ChainTable<Address> = {}
export const INTERFACE_MULTICALL_ADDRESSES = setting<Address>('interfaceMulticall')
export const INTERFACE_MULTICALL_GAS_LIMIT = 1_000_000
export const NONFUNGIBLE_POSITION_MANAGER_ADDRESSES = setting<Address>('positionManager')
export const MASTER_CHEF_ADDRESSES = setting<Address>('masterChef')
// One farm contract holds both LP stakes and staked positions; a deployment
// may still name a separate contract for positions (the devnet does, so its
// LP farm keeps the address it had before positions could be staked).
const POSITION_FARM_ADDRESSES = setting<Address>('masterChefV3')
export const MASTER_CHEF_V3_ADDRESSES: ChainTable<Address> = { ...MASTER_CHEF_ADDRESSES, ...POSITION_FARM_ADDRESSES }
export const MULTICALL_ADDRESSES: ChainTable<Address> = { [ChainId.ETHEREUM]: deployment.chain.multicall3 }
/** The burn contracts of the burn page, each with its label and the factory of its pairs. */
export const BURN_CONTRACTS: BurnContractSetting[] = Array.isArray(deployment.contracts.burnContracts)
  ? (deployment.contracts.burnContracts as BurnContractSetting[])
  : []

/** The text a page shows when the deployment lacks a contract it needs. */
export function missingContractMessage(role: string): string {
  return `This deployment has no ${role} contract configured yet.`
}

export function contractFor<T>(table: ChainTable<T>, chainId: number): T | undefined {
  return table[chainId as ChainId]
}

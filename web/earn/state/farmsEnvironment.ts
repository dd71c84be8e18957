import { getViemClients } from '../../frame/chains/clients'
import type { ChainId } from '../../frame/chains/chainId'
import { getMasterChefAddress } from '../../frame/contracts/getContract'
import { injectReducer } from '../../frame/state/store'
import { loadFarmConfig } from '../config/loadFarmConfig'
import { NATIVE_PRICE_REFERENCE_PID } from '../data/farmTable'
import { pulsePriceReference } from '../data/farmPrices'
import { viemBatchReader } from '../data/reader'
import { createFarmsActions, farmsSlice } from './farmsSlice'

injectReducer('farms', farmsSlice.reducer)

/**
 * The farm actions on the chain's read client: each load is one multicall
 * through the frame's client, so all farms' public data cost one request.
 */
export const farmsActions = createFarmsActions({
  loadConfig: loadFarmConfig,
  master: (chainId) => getMasterChefAddress(chainId),
  reader: (chainId) => viemBatchReader(getViemClients(chainId as ChainId)),
  reference: (config) => pulsePriceReference(config.find((farm) => farm.pid === NATIVE_PRICE_REFERENCE_PID)?.lpAddress),
  log: (message, error) => (error === undefined ? console.debug(message) : console.error(message, error)),
})

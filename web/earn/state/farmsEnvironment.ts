import { getViemClients } from '../../frame/chains/clients'
import { ChainId } from '../../frame/chains/chainId'
import { queryChainFromSearch } from '../../frame/chains/active/resolveActiveChain'
import { getMasterChefAddress } from '../../frame/contracts/getContract'
import { injectReducer } from '../../frame/state/store'
import { loadFarmConfig } from '../config/loadFarmConfig'
import { NATIVE_PRICE_REFERENCE_PID } from '../data/farmTable'
import { pulsePriceReference } from '../data/farmPrices'
import { planPublicReads } from '../data/publicReads'
import { createReadHeadStart } from '../data/readHeadStart'
import { viemBatchReader } from '../data/reader'
import { createFarmsActions, farmsSlice } from './farmsSlice'

injectReducer('farms', farmsSlice.reducer)

const chainReader = (chainId: number) => viemBatchReader(getViemClients(chainId as ChainId))
const headStart = createReadHeadStart()

/**
 * The farm actions on the chain's read client: each load is one multicall
 * through the frame's client, so all farms' public data cost one request.
 */
export const farmsActions = createFarmsActions({
  loadConfig: loadFarmConfig,
  master: (chainId) => getMasterChefAddress(chainId),
  reader: (chainId) => headStart.reader(chainId, chainReader(chainId)),
  reference: (config) => pulsePriceReference(config.find((farm) => farm.pid === NATIVE_PRICE_REFERENCE_PID)?.lpAddress),
  log: (message, error) => (error === undefined ? console.debug(message) : console.error(message, error)),
})

/**
 * Sends every farm's public batch while the page's scripts, store and wallet
 * are still starting; the list's first load then takes that round instead of
 * sending its own. Only for the chain the address names (else the default):
 * a wallet on another chain makes the list read that one, and this round is
 * simply not taken. Only in the browser: the export renders at build time.
 */
export function startFarmFigures(): void {
  if (typeof window === 'undefined') return
  const chainId = queryChainFromSearch(window.location.search) || ChainId.ETHEREUM
  loadFarmConfig(chainId)
    .then((config) => {
      const master = getMasterChefAddress(chainId)
      if (config.length === 0 || !master) return
      // the same reads, in the same order, as the list's own load of every farm
      const pids = config.map((farm) => farm.pid)
      headStart.start(chainId, planPublicReads(config, master, pids).reads, chainReader(chainId))
    })
    .catch(() => {
      // the list's own load reports a failure
    })
}

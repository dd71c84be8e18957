import { getViemClients } from '../../frame/chains/clients'
import { ChainId } from '../../frame/chains/chainId'
import { queryChainFromSearch } from '../../frame/chains/active/resolveActiveChain'
import { getCustomRpcFromStorage } from '../../frame/chains/rpc'
import { getMasterChefAddress } from '../../frame/contracts/getContract'
import { getStore, injectReducer } from '../../frame/state/store'
import { loadFarmConfig } from '../config/loadFarmConfig'
import { FARMS_PUBLIC_ROUND, farmsPublicRound } from '../config/publicRound'
import { decodeMulticallAnswer, EARLY_ROUNDS_GLOBAL, takeEarlyRound, type EarlyRound } from '../data/firstRound'
import { NATIVE_PRICE_REFERENCE_PID } from '../data/farmTable'
import { pulsePriceReference } from '../data/farmPrices'
import { planPublicReads } from '../data/publicReads'
import { createReadHeadStart, HEAD_START_MAX_AGE_MS } from '../data/readHeadStart'
import { viemBatchReader, type ContractRead } from '../data/reader'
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

/** The public load of every farm started as the route loaded, until the list's first load takes it. */
let routeLoad: { chainId: number; done: Promise<unknown> } | undefined

/**
 * The public load of every farm of this chain that the route started as it
 * loaded, once: the list's first load waits for it instead of loading (and
 * reading) again. Nothing for another chain or when none was started.
 */
export function takeRouteLoad(chainId: number): Promise<unknown> | undefined {
  const load = routeLoad
  if (!load || load.chainId !== chainId) return undefined
  routeLoad = undefined
  return load.done
}

/**
 * The round the page's early script sent for these reads, decoded as the
 * read client would, or nothing when it sent none or another one. A failed
 * early round is read again through the client.
 */
function earlyPublicRound(chainId: number, config: Parameters<typeof farmsPublicRound>[1]) {
  const wanted = farmsPublicRound(chainId, config, getCustomRpcFromStorage(chainId))
  if (!wanted) return undefined
  const rounds = (window as unknown as Record<string, Record<string, EarlyRound | undefined> | undefined>)[EARLY_ROUNDS_GLOBAL]
  const at = rounds?.[FARMS_PUBLIC_ROUND]?.at ?? 0
  const answer = takeEarlyRound(rounds, FARMS_PUBLIC_ROUND, wanted, Date.now(), HEAD_START_MAX_AGE_MS)
  if (!answer) return undefined
  const reads: ContractRead[] = wanted.reads
  return {
    reads,
    at,
    answer: answer.then(
      (data) => decodeMulticallAnswer(reads, data),
      () => chainReader(chainId)(reads),
    ),
  }
}

/**
 * Sends every farm's public batch while the page's scripts, store and wallet
 * are still starting, or holds the one the page's early script sent before
 * them, and loads it into the store; the list's first load then takes that
 * load instead of starting its own. Only for the chain the address names (else the default): a wallet on
 * another chain makes the list read that one, and this round is simply not
 * taken. Only in the browser: the export renders at build time.
 */
export function startFarmFigures(): void {
  if (typeof window === 'undefined') return
  const chainId = queryChainFromSearch(window.location.search) || ChainId.ETHEREUM
  loadFarmConfig(chainId)
    .then((config) => {
      const master = getMasterChefAddress(chainId)
      if (config.length === 0 || !master) return
      const pids = config.map((farm) => farm.pid)
      const early = earlyPublicRound(chainId, config)
      // the same reads, in the same order, as the list's own load of every farm
      if (early) headStart.adopt(chainId, early.reads, early.answer, early.at)
      else headStart.start(chainId, planPublicReads(config, master, pids).reads, chainReader(chainId))
      // and that load itself, into the store the page will render from: the list's first
      // render then has the figures instead of waiting for its own query to start
      const { store } = getStore()
      routeLoad = { chainId, done: Promise.resolve(store.dispatch(farmsActions.fetchFarmsPublicDataAsync({ pids, chainId }) as never)) }
    })
    .catch(() => {
      // the list's own load reports a failure
    })
}

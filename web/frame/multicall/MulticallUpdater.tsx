import { useEffect, useMemo, useRef } from 'react'
import { useDebounce } from '../hooks/useDebounce'
import { useDispatch, useSelector } from 'react-redux'
import { getViemClients } from '../chains/clients'
import type { ChainId } from '../chains/chainId'
import { MULTICALL_ADDRESSES } from '../chains/contracts'
import { useCurrentBlock } from '../blocks/useBlock'
import { useActiveChainId } from '../chains/active/useActiveChainId'
import { clientChunkReader } from '../../routing/chain/fetchChunk'
import { startFetches, type InFlight } from './runFetches'
import {
  activeListeningKeys,
  errorFetchingMulticallResults,
  fetchingMulticallResults,
  outdatedListeningKeys,
  updateMulticallResults,
  type MulticallState,
} from './slice'

/** Fetches every outdated listened call once per block, in chunks through the chain's Multicall contract. */
export function MulticallUpdater() {
  const dispatch = useDispatch()
  const { chainId } = useActiveChainId()
  const latestBlock = useCurrentBlock()
  const listeners = useSelector((s: { multicall: MulticallState }) => s.multicall.callListeners)
  const results = useSelector((s: { multicall: MulticallState }) => s.multicall.callResults)
  const debouncedListeners = useDebounce(listeners, 100)
  const inFlight = useRef<InFlight>()

  const listeningKeys = useMemo(() => activeListeningKeys(debouncedListeners, chainId), [debouncedListeners, chainId])
  const outdated = useMemo(() => outdatedListeningKeys(results, listeningKeys, chainId, latestBlock), [results, listeningKeys, chainId, latestBlock])
  const outdatedKey = useMemo(() => JSON.stringify([...outdated].sort()), [outdated])

  useEffect(() => {
    const keys: string[] = JSON.parse(outdatedKey)
    const multicallAddress = MULTICALL_ADDRESSES[chainId as ChainId]
    const client = getViemClients(chainId as ChainId)
    if (!latestBlock || keys.length === 0 || !multicallAddress || !client) return
    inFlight.current = startFetches(
      clientChunkReader(client),
      multicallAddress,
      keys,
      latestBlock,
      {
        fetching: (calls, block) => dispatch(fetchingMulticallResults({ chainId, calls, fetchingBlockNumber: block })),
        update: (res, block) => dispatch(updateMulticallResults({ chainId, results: res, blockNumber: block })),
        error: (calls, block) => dispatch(errorFetchingMulticallResults({ chainId, calls, fetchingBlockNumber: block })),
      },
      inFlight.current,
    )
  }, [chainId, latestBlock, outdatedKey, dispatch])

  return null
}

import { useQuery } from '@tanstack/react-query'
import { useCallback, useMemo } from 'react'
import { useDispatch, useSelector } from 'react-redux'
import { useAccount } from 'wagmi'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import { farmsOfChain, farmUserAmounts } from '../data/farmsData'
import type { Address } from '../data/types'
import { farmsActions } from './farmsEnvironment'
import { farmsWithUserDataQueryOptions, publicFarmDataQueryOptions } from './farmQueryOptions'
import { initialFarmsState, type FarmsState } from './farmsSlice'

type State = { farms?: FarmsState }
const selectFarms = (state: State) => state.farms ?? initialFarmsState

/** The two background loads of the farm list (public data, and the wallet's when connected). */
export function useFarmsLoading() {
  const { chainId } = useActiveChainId()
  const { address } = useAccount()
  const dispatch = useDispatch()
  useQuery(publicFarmDataQueryOptions(chainId, dispatch))
  useQuery(farmsWithUserDataQueryOptions(address, chainId, dispatch))
}

/** The active chain's farms with the pool count and reward rate. */
export function useFarms() {
  const { chainId } = useActiveChainId()
  // only what the list shows: a load starting or ending alone (its in-flight mark) re-renders nothing
  const rawData = useSelector((state: State) => selectFarms(state).data)
  const userDataLoaded = useSelector((state: State) => selectFarms(state).userDataLoaded)
  const poolLength = useSelector((state: State) => selectFarms(state).poolLength)
  const regularZoqPerSecond = useSelector((state: State) => selectFarms(state).regularZoqPerSecond)
  const data = useMemo(() => farmsOfChain(rawData, chainId), [rawData, chainId])
  return { data, userDataLoaded, poolLength, regularZoqPerSecond }
}

/** One farm's wallet amounts in raw units (zero when absent). */
export function useFarmUser(pid: number) {
  const farm = useSelector((state: State) => selectFarms(state).data.find((f) => f.pid === pid))
  return useMemo(() => farmUserAmounts(farm), [farm])
}

/** Reloads the wallet's data of one farm, as after a transaction. */
export function useReloadFarmUser() {
  const { chainId } = useActiveChainId()
  const { address } = useAccount()
  const dispatch = useDispatch()
  return useCallback(
    (pid: number) => {
      if (!address) return Promise.resolve()
      return Promise.resolve(dispatch(farmsActions.fetchFarmUserDataAsync({ account: address as Address, pids: [pid], chainId }) as never))
    },
    [address, chainId, dispatch],
  )
}

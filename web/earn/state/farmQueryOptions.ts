import { queryOptions } from '@tanstack/react-query'
import { loadFarmConfig } from '../config/loadFarmConfig'
import { chainHasFarms } from '../data/farmTable'
import { farmQueryTiming, farmsWithUserDataKey, publicFarmDataKey } from '../data/farmQueries'
import type { Address } from '../data/types'
import { farmsActions, takeRouteLoad } from './farmsEnvironment'

type Dispatch = (action: never) => unknown

const allPids = async (chainId: number) => (await loadFarmConfig(chainId)).map((farm) => farm.pid)

/** Every farm's public data of a chain, in one batched read, once a minute. */
export const publicFarmDataQueryOptions = (chainId: number, dispatch: Dispatch) =>
  queryOptions({
    queryKey: publicFarmDataKey(chainId),
    queryFn: async () => {
      // the load the route started before the list mounted is this query's first
      const started = takeRouteLoad(chainId)
      if (started) await started
      else await dispatch(farmsActions.fetchFarmsPublicDataAsync({ pids: await allPids(chainId), chainId }) as never)
      return null
    },
    enabled: chainHasFarms(chainId),
    ...farmQueryTiming,
  })

/** The wallet's data of every farm, in one batched read, once a minute. */
export const farmsWithUserDataQueryOptions = (account: Address | undefined, chainId: number, dispatch: Dispatch) =>
  queryOptions({
    queryKey: farmsWithUserDataKey(account, chainId),
    queryFn: async () => {
      await dispatch(farmsActions.fetchFarmUserDataAsync({ account: account!, pids: await allPids(chainId), chainId }) as never)
      return null
    },
    enabled: Boolean(account),
    ...farmQueryTiming,
  })

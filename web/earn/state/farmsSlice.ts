import { createAsyncThunk, createSlice, type UnknownAction } from '@reduxjs/toolkit'
import type { FarmPriceReference } from '../data/farmPrices'
import { fetchFarmsPublicData, fetchFarmUserData, type FarmsPublicData } from '../data/fetchFarms'
import { initialFarmsData, mergeFarmsByPid, resetFarmsUserData } from '../data/farmsData'
import type { BatchReader } from '../data/reader'
import type { Address, Farm, FarmConfig } from '../data/types'
import type { FarmUserDataByPid } from '../data/userReads'

export interface FarmsState {
  data: Farm[]
  /** The chain whose configuration `data` holds. */
  chainId?: number
  poolLength?: number
  /** Whole reward tokens emitted per second. */
  regularZoqPerSecond?: number
  loadArchivedFarmsData: boolean
  userDataLoaded: boolean
  /** Request key → whether that action is in flight. */
  loadingKeys: Record<string, boolean>
}

export const initialFarmsState: FarmsState = { data: [], loadArchivedFarmsData: false, userDataLoaded: false, loadingKeys: {} }

/** What the farm actions need from the outside world; the page passes the real chain, tests a fake one. */
export interface FarmsEnvironment {
  loadConfig: (chainId: number) => Promise<FarmConfig[]>
  master: (chainId: number) => Address | undefined
  reader: (chainId: number) => BatchReader
  reference: (config: readonly FarmConfig[]) => FarmPriceReference
  log?: (message: string, error?: unknown) => void
}

type State = { farms?: FarmsState }

const INITIAL = 'farms/fetchInitialFarmsData'
const PUBLIC = 'farms/fetchFarmsPublicDataAsync'
const USER = 'farms/fetchFarmUserDataAsync'

/** One key per action and argument set: an identical request in flight is not sent twice. */
export const farmsRequestKey = (type: string, arg: unknown) => `${type}:${JSON.stringify(arg)}`

interface PublicArg {
  pids: number[]
  chainId: number
}
interface UserArg extends PublicArg {
  account: Address
}

/** The three farm actions bound to an environment. */
export function createFarmsActions(env: FarmsEnvironment) {
  const notInFlight = (type: string) => (arg: unknown, api: { getState: () => unknown }) => {
    const busy = (api.getState() as State).farms?.loadingKeys[farmsRequestKey(type, arg)]
    if (busy) env.log?.(`${type} skipped: an identical request is in flight`)
    return !busy
  }

  const fetchInitialFarmsData = createAsyncThunk(INITIAL, async ({ chainId }: { chainId: number }) => ({
    chainId,
    data: initialFarmsData(await env.loadConfig(chainId)),
  }))

  /** Lays the chain's configuration into the slice first when it holds another chain. */
  async function configFor(chainId: number, api: { getState: () => unknown; dispatch: (a: unknown) => unknown }) {
    const config = await env.loadConfig(chainId)
    if ((api.getState() as State).farms?.chainId !== chainId) await api.dispatch(fetchInitialFarmsData({ chainId }))
    return config
  }

  const fetchFarmsPublicDataAsync = createAsyncThunk<FarmsPublicData & { chainId: number }, PublicArg>(
    PUBLIC,
    async ({ pids, chainId }, api) => {
      const config = await configFor(chainId, api)
      const master = env.master(chainId)
      if (config.length === 0 || !master) throw new Error('chain not supported')
      const data = await fetchFarmsPublicData({ farms: config, pids, master, reference: env.reference(config), read: env.reader(chainId), log: env.log })
      return { ...data, chainId }
    },
    { condition: notInFlight(PUBLIC) },
  )

  const fetchFarmUserDataAsync = createAsyncThunk<{ chainId: number; users: FarmUserDataByPid }, UserArg>(
    USER,
    async ({ account, pids, chainId }, api) => {
      const config = await configFor(chainId, api)
      const master = env.master(chainId)
      if (config.length === 0 || !master) throw new Error('chain not supported')
      const poolLength = (api.getState() as State).farms?.poolLength
      const users = await fetchFarmUserData({ farms: config, pids, master, account, poolLength, read: env.reader(chainId) })
      return { chainId, users }
    },
    { condition: notInFlight(USER) },
  )

  return { fetchInitialFarmsData, fetchFarmsPublicDataAsync, fetchFarmUserDataAsync }
}

type ThunkAction = UnknownAction & { meta?: { arg?: unknown }; payload?: unknown }
const phaseOf = (type: string) => /^(farms\/fetch(?:FarmsPublicDataAsync|FarmUserDataAsync))\/(pending|fulfilled|rejected)$/.exec(type)

export const farmsSlice = createSlice({
  name: 'Farms',
  initialState: initialFarmsState,
  reducers: {},
  extraReducers: (builder) => {
    builder
      .addCase(`${INITIAL}/fulfilled`, (state, action: ThunkAction) => {
        const { chainId, data } = action.payload as { chainId: number; data: Farm[] }
        state.data = data
        state.chainId = chainId
        state.poolLength = undefined
        state.regularZoqPerSecond = undefined
        state.userDataLoaded = false
      })
      .addCase('global/resetUserState', (state) => {
        state.data = resetFarmsUserData(state.data)
        state.userDataLoaded = false
      })
      .addMatcher(
        (action): action is ThunkAction => phaseOf(action.type) !== null,
        (state, action) => {
          const [, type, phase] = phaseOf(action.type)!
          state.loadingKeys[farmsRequestKey(type, action.meta?.arg)] = phase === 'pending'
          if (phase !== 'fulfilled') return
          if (type === PUBLIC) {
            const payload = action.payload as FarmsPublicData & { chainId: number }
            // An answer for a chain the page has left must not land on the new chain's farms.
            if (payload.chainId !== state.chainId) return
            state.data = mergeFarmsByPid(state.data, payload.farms)
            state.poolLength = payload.poolLength
            state.regularZoqPerSecond = payload.regularZoqPerSecond
          } else {
            const payload = action.payload as { chainId: number; users: FarmUserDataByPid }
            if (payload.chainId !== state.chainId) return
            state.data = mergeFarmsByPid(state.data, payload.users)
            state.userDataLoaded = true
          }
        },
      )
  },
})

import { createSlice, type PayloadAction } from '@reduxjs/toolkit'

import type { SerializedToken as PlainSerializedToken } from '../../exchange'

/** A stored token; tokens that came from a list keep their logo. */
export interface SerializedToken extends PlainSerializedToken {
  logoURI?: string
}

export interface SerializedPair {
  token0: SerializedToken
  token1: SerializedToken
}

export type FarmStakedOnly = 'onFinished' | 'true' | 'false'

export interface UserState {
  tokens: Record<number, Record<string, SerializedToken>>
  pairs: Record<number, Record<string, SerializedPair>>
  userSlippageTolerance: number
  userFarmStakedOnly: FarmStakedOnly
}

export const initialUserState: UserState = { tokens: {}, pairs: {}, userSlippageTolerance: 50, userFarmStakedOnly: 'onFinished' }

export function pairKey(token0Address: string, token1Address: string) {
  return `${token0Address};${token1Address}`
}

export const userSlice = createSlice({
  name: 'user',
  initialState: initialUserState,
  reducers: {
    updateUserSlippageTolerance(state, { payload }: PayloadAction<{ userSlippageTolerance: number }>) {
      if (Number.isFinite(payload.userSlippageTolerance)) state.userSlippageTolerance = payload.userSlippageTolerance
    },
    addSerializedToken(state, { payload: { serializedToken } }: PayloadAction<{ serializedToken: SerializedToken }>) {
      const byChain = (state.tokens[serializedToken.chainId] ??= {})
      byChain[serializedToken.address] = serializedToken
    },
    removeSerializedToken(state, { payload: { chainId, address } }: PayloadAction<{ chainId: number; address: string }>) {
      if (state.tokens[chainId]) delete state.tokens[chainId][address]
    },
    addSerializedPair(state, { payload: { serializedPair } }: PayloadAction<{ serializedPair: SerializedPair }>) {
      const { token0, token1 } = serializedPair
      if (token0.chainId !== token1.chainId || token0.address.toLowerCase() === token1.address.toLowerCase()) return
      const byChain = (state.pairs[token0.chainId] ??= {})
      byChain[pairKey(token0.address, token1.address)] = serializedPair
    },
    removeSerializedPair(
      state,
      { payload: { chainId, tokenAAddress, tokenBAddress } }: PayloadAction<{ chainId: number; tokenAAddress: string; tokenBAddress: string }>,
    ) {
      const byChain = state.pairs[chainId]
      if (!byChain) return
      delete byChain[pairKey(tokenAAddress, tokenBAddress)]
      delete byChain[pairKey(tokenBAddress, tokenAAddress)]
    },
    updateUserFarmStakedOnly(state, { payload }: PayloadAction<{ userFarmStakedOnly: FarmStakedOnly }>) {
      state.userFarmStakedOnly = payload.userFarmStakedOnly
    },
  },
})

export const { updateUserSlippageTolerance, addSerializedToken, removeSerializedToken, addSerializedPair, removeSerializedPair, updateUserFarmStakedOnly } =
  userSlice.actions

/** The effective staked-only flag: "onFinished" means staked-only exactly on the finished list. */
export function effectiveStakedOnly(stored: FarmStakedOnly, farmListIsActive: boolean): boolean {
  return stored === 'onFinished' ? !farmListIsActive : stored === 'true'
}

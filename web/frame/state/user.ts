import { createSlice } from '@reduxjs/toolkit'

// The user's settings slice; its fields arrive with the settings module.
export type UserState = Record<string, never>

export const userSlice = createSlice({ name: 'user', initialState: {} as UserState, reducers: {} })

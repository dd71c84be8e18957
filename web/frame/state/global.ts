import { createAction } from '@reduxjs/toolkit'

/** Logout: clears the given chain's per-user records. */
export const resetUserState = createAction<{ chainId: number }>('global/resetUserState')

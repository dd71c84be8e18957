import { useCallback } from 'react'
import { useDispatch } from 'react-redux'
import { useAccount, useDisconnect } from 'wagmi'
import { resetUserState } from '../state/global'

/** Logout: disconnect (a failure is only logged), then clear this chain's per-user records. */
/* eslint-disable react-hooks/rules-of-hooks -- the prefixed name is the one callers know; it is a hook all the same */
export function hooks_useAuth() {
  const { disconnectAsync } = useDisconnect()
  const { chainId } = useAccount()
  const dispatch = useDispatch()
  const logout = useCallback(async () => {
    try {
      await disconnectAsync()
    } catch (error) {
      console.error(error)
    } finally {
      if (chainId) dispatch(resetUserState({ chainId }))
    }
  }, [disconnectAsync, chainId, dispatch])
  return { logout }
}
/* eslint-enable react-hooks/rules-of-hooks */

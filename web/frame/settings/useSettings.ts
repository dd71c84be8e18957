import { useAtom, useAtomValue } from 'jotai'
import { useCallback, useMemo } from 'react'
import { useCurrentBlockTimestamp } from '../blocks/useBlock'
import { deadlineAtom, expertAckAtom, expertModeAtom, singleHopAtom, slippageAtom } from './settingAtoms'

export function useUserSlippage(): [number, (bps: number) => void] {
  const [value, set] = useAtom(slippageAtom)
  const setter = useCallback(
    (bps: number) => {
      if (typeof bps === 'number' && Number.isFinite(bps)) set(bps)
    },
    [set],
  )
  return [value, setter]
}

export function useUserTransactionTTL(): [number, (seconds: number) => void] {
  return useAtom(deadlineAtom)
}

/** Latest block timestamp + deadline offset; undefined until both are known. */
export function useTransactionDeadline(): bigint | undefined {
  const [ttl] = useUserTransactionTTL()
  const timestamp = useCurrentBlockTimestamp()
  return useMemo(() => (timestamp && ttl ? BigInt(timestamp) + BigInt(ttl) : undefined), [timestamp, ttl])
}

export const useExpertMode = () => useAtom(expertModeAtom)
export const useIsExpertMode = () => useAtomValue(expertModeAtom)
export const useUserExpertModeAcknowledgement = () => useAtom(expertAckAtom)
export const useUserSingleHopOnly = () => useAtom(singleHopAtom)

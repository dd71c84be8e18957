import { useEffect, useMemo } from 'react'
import { useDispatch, useSelector } from 'react-redux'
import { encodeFunctionData, isAddress, type Abi } from 'viem'
import { useCurrentBlock } from '../blocks/useBlock'
import { useActiveChainId } from '../chains/active/useActiveChainId'
import { toCallKey, type Call } from './callKeys'
import { INVALID_CALL_STATE, toCallState, type CallState } from './callState'
import { addMulticallListeners, removeMulticallListeners, type MulticallState } from './slice'

export interface ListenerOptions {
  blocksPerFetch?: number
  enabled?: boolean
}

type State = { multicall: MulticallState }

function encodeCall(abi: Abi, address: string | undefined, functionName: string, args: readonly unknown[] | undefined): Call | undefined {
  if (!address || !isAddress(address)) return undefined
  try {
    return { address, callData: encodeFunctionData({ abi, functionName, args: args as unknown[] }).toLowerCase() }
  } catch {
    return undefined
  }
}

/** Registers the calls as listeners while mounted and returns their stored results. */
function useCallsData(calls: (Call | undefined)[], { blocksPerFetch = 1 }: ListenerOptions = {}) {
  const { chainId } = useActiveChainId()
  const dispatch = useDispatch()
  const serialized = useMemo(
    () =>
      JSON.stringify(
        calls
          .filter(Boolean)
          .map((c) => toCallKey(c!))
          .sort(),
      ),
    [calls],
  )
  useEffect(() => {
    const keys: string[] = JSON.parse(serialized)
    if (!chainId || keys.length === 0) return undefined
    const list = keys.map((k) => {
      const [address, callData] = k.split('-')
      return { address, callData }
    })
    dispatch(addMulticallListeners({ chainId, calls: list, options: { blocksPerFetch } }))
    return () => {
      dispatch(removeMulticallListeners({ chainId, calls: list, options: { blocksPerFetch } }))
    }
  }, [chainId, dispatch, serialized, blocksPerFetch])
  const results = useSelector((s: State) => s.multicall.callResults[chainId])
  return useMemo(() => calls.map((c) => (c ? results?.[toCallKey(c)] : undefined)), [calls, results])
}

export function useSingleContractMultipleData(
  contract: { abi: Abi; address?: string } | null | undefined,
  functionName: string,
  argsList: (readonly unknown[] | undefined)[],
  options: ListenerOptions = {},
): CallState[] {
  const enabled = options.enabled ?? true
  const calls = useMemo(
    () => (contract && enabled ? argsList.map((args) => encodeCall(contract.abi, contract.address, functionName, args)) : argsList.map(() => undefined)),
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [contract?.address, contract?.abi, functionName, JSON.stringify(argsList, bigintReplacer), enabled],
  )
  const data = useCallsData(calls, options)
  const latest = useCurrentBlock()
  return useMemo(
    () => data.map((r, i) => toCallState(r, contract?.abi, functionName, latest, Boolean(calls[i]))),
    [data, contract?.abi, functionName, latest, calls],
  )
}

export function useMultipleContractSingleData(
  abi: Abi,
  addresses: (string | undefined)[],
  functionName: string,
  args?: readonly unknown[],
  options: ListenerOptions = {},
): CallState[] {
  const enabled = options.enabled ?? true
  const calls = useMemo(
    () => (enabled ? addresses.map((a) => encodeCall(abi, a, functionName, args)) : addresses.map(() => undefined)),
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [abi, addresses.join(','), functionName, JSON.stringify(args ?? [], bigintReplacer), enabled],
  )
  const data = useCallsData(calls, options)
  const latest = useCurrentBlock()
  return useMemo(() => data.map((r, i) => toCallState(r, abi, functionName, latest, Boolean(calls[i]))), [data, abi, functionName, latest, calls])
}

export function useSingleCallResult(
  contract: { abi: Abi; address?: string } | null | undefined,
  functionName: string,
  args?: readonly unknown[],
  options: ListenerOptions = {},
): CallState {
  const argsList = useMemo(() => [args ?? []], [args])
  return useSingleContractMultipleData(contract, functionName, argsList, options)[0] ?? INVALID_CALL_STATE
}

export function bigintReplacer(_key: string, value: unknown) {
  return typeof value === 'bigint' ? value.toString() : value
}

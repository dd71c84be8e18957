import { useQuery, useQueryClient } from '@tanstack/react-query'
import { useCallback, useEffect, useMemo, useRef, useState } from 'react'
import { useAccount } from 'wagmi'
import { getViemClients } from '../chains/clients'
import type { ChainId } from '../chains/chainId'
import { useActiveChainId } from '../chains/active/useActiveChainId'
import { useToast } from '../ui/toast/ToastsProvider'
import { erc20Abi } from '../tokens/abis'
import { approvalStateOf, ApprovalState, approveAmount, MAX_UINT256 } from './approvalState'
import { getViemErrorMessage, isUserRejected } from './errors'
import { calculateGasMargin } from './gas'
import { useHasPendingApproval, useTransactionAdder } from './hooks'
import { useCallWithGasPrice } from './useCallWithGasPrice'

export interface AmountToApprove {
  currency: { isNative?: boolean; isToken?: boolean; address?: string; symbol?: string; chainId: number }
  quotient: bigint
}

/** Allowance check and the approve / revoke calls for one token and spender. */
export function useApproveCallback(
  amountToApprove: AmountToApprove | undefined,
  spender: string | undefined,
  { addToTransaction = true, targetAmount }: { addToTransaction?: boolean; targetAmount?: bigint } = {},
) {
  const { address: account } = useAccount()
  const { chainId } = useActiveChainId()
  const { toastError } = useToast()
  const queryClient = useQueryClient()
  const { callWithGasPrice } = useCallWithGasPrice()
  const addTransaction = useTransactionAdder()
  const [isPendingError, setIsPendingError] = useState(false)
  const token = amountToApprove?.currency.isToken ? (amountToApprove.currency.address as `0x${string}`) : undefined
  const queryKey = useMemo(() => ['allowance', chainId, token, account, spender], [chainId, token, account, spender])

  const { data: currentAllowance, refetch } = useQuery({
    queryKey,
    queryFn: () =>
      getViemClients(chainId as ChainId).readContract({
        address: token!,
        abi: erc20Abi,
        functionName: 'allowance',
        args: [account!, spender as `0x${string}`],
      }),
    enabled: Boolean(token && account && spender),
    refetchInterval: 10_000,
    retry: true,
    refetchOnWindowFocus: false,
  })

  const pendingApproval = useHasPendingApproval(token, spender)
  // When a pending approval disappears, the allowance is read again before PENDING is left.
  const [awaitingReread, setAwaitingReread] = useState(false)
  const wasPending = useRef(pendingApproval)
  useEffect(() => {
    if (wasPending.current && !pendingApproval) {
      setAwaitingReread(true)
      void refetch().finally(() => setAwaitingReread(false))
    }
    wasPending.current = pendingApproval
  }, [pendingApproval, refetch])

  const approvalState = useMemo(
    () =>
      approvalStateOf({
        isNative: amountToApprove?.currency.isNative,
        amount: amountToApprove?.quotient,
        allowance: currentAllowance as bigint | undefined,
        pendingApproval: pendingApproval || awaitingReread,
      }),
    [amountToApprove, currentAllowance, pendingApproval, awaitingReread],
  )

  const approve = useCallback(
    async (overrideAmountApprove?: bigint, alreadyApproved = approvalState !== ApprovalState.NOT_APPROVED) => {
      if (alreadyApproved && overrideAmountApprove === undefined) {
        toastError('Error', 'Approve was called unnecessarily')
        setIsPendingError(true)
        return undefined
      }
      const fail = (text: string) => {
        toastError('Error', text)
        setIsPendingError(true)
        return undefined
      }
      if (!token) return fail(`Cannot find contract of the token ${amountToApprove?.currency.address ?? ''}`)
      if (!amountToApprove && overrideAmountApprove === undefined) return fail('Missing amount to approve')
      if (!spender) return fail('No spender')
      const client = getViemClients(chainId as ChainId)
      const contract = { address: token, abi: erc20Abi }
      const estimate = (value: bigint) =>
        client.estimateContractGas({ address: token, abi: erc20Abi, functionName: 'approve', args: [spender as `0x${string}`, value], account })
      let gas: bigint
      try {
        gas = await estimate(MAX_UINT256)
      } catch (error) {
        console.error('try estimate approve max failure', error)
        try {
          gas = await estimate(overrideAmountApprove ?? amountToApprove?.quotient ?? MAX_UINT256)
        } catch {
          toastError('Error', 'Unexpected error. Could not estimate gas for the approve.')
          setIsPendingError(true)
          return undefined
        }
      }
      const amount = approveAmount(overrideAmountApprove, amountToApprove?.quotient, targetAmount)
      try {
        const response = await callWithGasPrice(contract, 'approve', [spender, amount], { gas: calculateGasMargin(gas) })
        if (addToTransaction) {
          const symbol = amountToApprove?.currency.symbol
          addTransaction(response, {
            summary: `Approve ${overrideAmountApprove !== undefined ? overrideAmountApprove.toString() : symbol}`,
            translatableSummary: {
              text: 'Approve %symbol%',
              data: { symbol: overrideAmountApprove !== undefined ? overrideAmountApprove.toString() : symbol },
            },
            approval: { tokenAddress: token, spender, amount: amount.toString() },
            type: 'approve',
          })
        }
        void queryClient.invalidateQueries({ queryKey })
        return response
      } catch (error) {
        console.error('Failed to approve token', error)
        // A declined request stays silent for the user.
        if (!isUserRejected(error)) toastError('Error', getViemErrorMessage(error))
        throw error
      }
    },
    [
      approvalState,
      token,
      amountToApprove,
      spender,
      chainId,
      account,
      targetAmount,
      callWithGasPrice,
      addToTransaction,
      addTransaction,
      toastError,
      queryClient,
      queryKey,
    ],
  )

  return {
    approvalState,
    approveCallback: useCallback(() => approve(), [approve]),
    approveNoCheck: useCallback((amount: bigint) => approve(amount, false), [approve]),
    revokeCallback: useCallback(() => approve(0n, false), [approve]),
    revokeNoCheck: useCallback(() => approve(0n, false), [approve]),
    currentAllowance: currentAllowance as bigint | undefined,
    isPendingError,
  }
}

import { useCallback, useState } from 'react'
import { useWalletClient } from '../../frame/wallet/useWalletClient'
import { CurrencyAmount, type Currency, type Position } from '../../exchange'
import { NONFUNGIBLE_POSITION_MANAGER_ADDRESSES } from '../../frame/chains/contracts'
import type { ChainId } from '../../frame/chains/chainId'
import { getViemClients } from '../../frame/chains/clients'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import { useTransactionDeadline, useUserSlippage } from '../../frame/settings/useSettings'
import { calculateGasMargin } from '../../frame/transactions/gas'
import { useTransactionAdder } from '../../frame/transactions/hooks'
import { useActiveWalletState } from '../../frame/wallet/useActiveWalletState'
import { basisPointsToPercent } from '../liquidity'
import { addCallParameters, farmAddCallParameters, positionAsMinted } from './core/positionManagerCalls'
import { v3Summary } from './core/v3Texts'
import { isWalletRejection, type AttemptRecord } from './useClassicAddSubmit'

type Address = `0x${string}`

/**
 * Mints a position (creating and initialising its pool first when asked) or grows an existing
 * one through the position manager, paying a native side through the call's value. A position
 * staked in the farm grows through the farm instead, which is then also the spender to approve.
 */
export function useV3AddSubmit({
  position,
  currencyA,
  currencyB,
  noLiquidity,
  tokenId,
  stakedIn,
  onAdded,
}: {
  position?: Position
  currencyA?: Currency
  currencyB?: Currency
  noLiquidity: boolean
  tokenId?: bigint
  /** The farm holding the position for the account, when it is staked there. */
  stakedIn?: Address
  onAdded?: (hash: `0x${string}`) => void
}) {
  const { chainId } = useActiveChainId()
  const { account } = useActiveWalletState()
  const { data: walletClient } = useWalletClient()
  const deadline = useTransactionDeadline()
  const [slippage] = useUserSlippage()
  const addTransaction = useTransactionAdder()
  const [attempt, setAttempt] = useState<AttemptRecord>({ attemptingTxn: false })
  const staked = tokenId !== undefined && stakedIn !== undefined
  const manager = staked ? stakedIn : NONFUNGIBLE_POSITION_MANAGER_ADDRESSES[chainId as ChainId]

  const submit = useCallback(async () => {
    if (!chainId || !walletClient || !account || !manager || !currencyA || !currencyB || !position || !deadline) {
      console.error('Missing required values for the deposit')
      return
    }
    const useNative = currencyA.isNative ? currencyA : currencyB.isNative ? currencyB : undefined
    const common = { slippageTolerance: basisPointsToPercent(slippage), deadline, useNative }
    let call
    try {
      call =
        tokenId === undefined
          ? addCallParameters(position, { ...common, recipient: account, createPool: noLiquidity })
          : staked
            ? farmAddCallParameters(position, { ...common, tokenId })
            : addCallParameters(position, { ...common, tokenId })
    } catch (error) {
      console.error(error)
      return
    }
    setAttempt({ attemptingTxn: true })
    const client = getViemClients(chainId as ChainId)
    let gas: bigint
    try {
      gas = await client.estimateGas({ account, to: manager, data: call.calldata, value: call.value })
    } catch (error) {
      console.error('failed to estimate gas', error)
      setAttempt({ attemptingTxn: false })
      return
    }
    try {
      const hash = await walletClient.sendTransaction({
        account,
        to: manager,
        data: call.calldata,
        value: call.value,
        gas: calculateGasMargin(gas),
        chain: undefined,
      })
      const minted = positionAsMinted(position).mintAmounts
      const [amountA, amountB] = [currencyA, currencyB].map((c) =>
        CurrencyAmount.fromRawAmount(c, c.wrapped.equals(position.pool.token0) ? minted.amount0 : minted.amount1),
      )
      const summary = v3Summary(tokenId === undefined ? 'Add' : 'Increase', amountA, amountB)
      addTransaction({ hash }, { summary, type: tokenId === undefined ? 'add-liquidity-v3' : 'increase-liquidity-v3' })
      setAttempt({ attemptingTxn: false, txHash: hash })
      onAdded?.(hash)
    } catch (error) {
      if (!isWalletRejection(error)) console.error('Failed to send transaction', error)
      setAttempt({ attemptingTxn: false })
    }
  }, [chainId, walletClient, account, manager, currencyA, currencyB, position, deadline, slippage, tokenId, staked, noLiquidity, addTransaction, onAdded])

  return { attempt, setAttempt, submit, manager }
}

import { useCallback } from 'react'
import { useERC20, useMasterchef } from '../../frame/contracts/useContract'
import { getMasterChefAddress } from '../../frame/contracts/getContract'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import { useTransactionAdder } from '../../frame/transactions/hooks'
import { useCallWithGasPrice } from '../../frame/transactions/useCallWithGasPrice'
import { amountToRaw } from '../data/amountInput'
import type { Farm } from '../data/types'

/**
 * The four farm transactions of one farm. Amounts are the typed text in
 * 18-decimal units; pid 0 sends nothing. Each sent transaction is recorded
 * so the wallet menu and the receipt watcher see it.
 */
export function useFarmTransactions(farm: Pick<Farm, 'pid' | 'lpAddress' | 'lpSymbol'>) {
  const { chainId } = useActiveChainId()
  const masterChef = useMasterchef()
  const lpToken = useERC20(farm.lpAddress)
  const { callWithGasPrice } = useCallWithGasPrice()
  const addTransaction = useTransactionAdder()

  const send = useCallback(
    async (functionName: 'deposit' | 'withdraw', amountText: string, summary: string) => {
      const raw = amountToRaw(amountText)
      if (farm.pid === 0 || raw === null) return undefined
      const tx = await callWithGasPrice(masterChef, functionName, [BigInt(farm.pid), raw])
      addTransaction(tx, { summary, type: 'farm' })
      return tx
    },
    [farm.pid, masterChef, callWithGasPrice, addTransaction],
  )

  const stakeFarm = useCallback((amountText: string) => send('deposit', amountText, `Stake ${amountText} ${farm.lpSymbol}`), [send, farm.lpSymbol])
  const unstakeFarm = useCallback((amountText: string) => send('withdraw', amountText, `Unstake ${amountText} ${farm.lpSymbol}`), [send, farm.lpSymbol])
  const harvestFarm = useCallback(() => send('deposit', '0', `Harvest ${farm.lpSymbol}`), [send, farm.lpSymbol])

  /** An exact-amount approval of the typed amount, never an unlimited one. */
  const approveFarm = useCallback(
    async (amountText: string) => {
      const raw = amountToRaw(amountText)
      const spender = getMasterChefAddress(chainId)
      if (farm.pid === 0 || raw === null || !spender) return undefined
      const tx = await callWithGasPrice(lpToken, 'approve', [spender, raw])
      addTransaction(tx, { summary: `Enable ${farm.lpSymbol}`, approval: { tokenAddress: farm.lpAddress, spender, amount: raw.toString() }, type: 'approve' })
      return tx
    },
    [farm.pid, farm.lpAddress, farm.lpSymbol, chainId, lpToken, callWithGasPrice, addTransaction],
  )

  return { stakeFarm, unstakeFarm, harvestFarm, approveFarm }
}

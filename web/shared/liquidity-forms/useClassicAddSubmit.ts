import { useCallback, useState } from 'react'
import { useWalletClient } from '../../frame/wallet/useWalletClient'
import type { Currency, CurrencyAmount } from '../../exchange'
import { V1_ROUTER_ADDRESS, V2_ROUTER_ADDRESS } from '../../frame/chains/contracts'
import type { ChainId } from '../../frame/chains/chainId'
import { getViemClients } from '../../frame/chains/clients'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import { usePairAdder, useUserSlippageTolerance } from '../../frame/settings/useUserSlice'
import { useTransactionDeadline } from '../../frame/settings/useSettings'
import { isUserRejected } from '../../frame/transactions/errors'
import { calculateGasMargin } from '../../frame/transactions/gas'
import { useTransactionAdder } from '../../frame/transactions/hooks'
import { useActiveWalletState } from '../../frame/wallet/useActiveWalletState'
import type { Pair } from '../../exchange'
import { transactionErrorToUserReadableMessage } from '../liquidity'
import { classicAddCallParameters, classicSlippageBps, type ClassicKind } from './core/classicLiquidity'
import { classicAddSummary } from './core/classicTexts'

export interface AttemptRecord {
  attemptingTxn: boolean
  liquidityErrorMessage?: string
  txHash?: `0x${string}`
}

/** A refusal in the wallet (code 4001 anywhere along the error's causes) is never reported. */
export function isWalletRejection(error: unknown): boolean {
  for (let e = error as { code?: unknown; cause?: unknown } | undefined, depth = 0; e && typeof e === 'object' && depth < 8; e = e.cause as typeof e, depth++) {
    if (e.code === 4001) return true
  }
  return isUserRejected(error)
}

/** The router of a classic kind: the second factory's pairs have their own. */
export function classicRouterAddress(kind: ClassicKind, chainId: number): `0x${string}` | undefined {
  return (kind === 'v1' ? V1_ROUTER_ADDRESS : V2_ROUTER_ADDRESS)[chainId as ChainId]
}

/**
 * Sends the classic add through the kind's router with the gas estimate plus margin,
 * and keeps the attempt record the confirmation dialog shows.
 */
export function useClassicAddSubmit({
  kind,
  amountA,
  amountB,
  noLiquidity,
  pair,
  onAdded,
}: {
  kind: ClassicKind
  amountA?: CurrencyAmount<Currency>
  amountB?: CurrencyAmount<Currency>
  noLiquidity: boolean
  pair?: Pair | null
  onAdded?: (hash: `0x${string}`) => void
}) {
  const { chainId } = useActiveChainId()
  const { account } = useActiveWalletState()
  const { data: walletClient } = useWalletClient()
  const deadline = useTransactionDeadline()
  const [slippage] = useUserSlippageTolerance()
  const addTransaction = useTransactionAdder()
  const addPair = usePairAdder()
  const [attempt, setAttempt] = useState<AttemptRecord>({ attemptingTxn: false })

  const submit = useCallback(async () => {
    const router = classicRouterAddress(kind, chainId)
    if (!chainId || !account || !router || !deadline || !amountA || !amountB || !walletClient) return
    const slippageBps = classicSlippageBps(kind, slippage, noLiquidity)
    const { calldata, value } = classicAddCallParameters(amountA, amountB, { slippageBps, recipient: account, deadline })
    setAttempt({ attemptingTxn: true })
    try {
      const client = getViemClients(chainId as ChainId)
      const gas = await client.estimateGas({ account, to: router, data: calldata, value })
      const hash = await walletClient.sendTransaction({ account, to: router, data: calldata, value, gas: calculateGasMargin(gas), chain: undefined })
      setAttempt({ attemptingTxn: false, txHash: hash })
      addTransaction({ hash }, { ...classicAddSummary(amountA, amountB), type: 'add-liquidity' })
      if (!noLiquidity && pair) addPair(pair)
      onAdded?.(hash)
    } catch (error) {
      if (isWalletRejection(error)) {
        setAttempt({ attemptingTxn: false })
        return
      }
      console.error(kind === 'v1' ? 'Add V1 Liquidity failed' : 'Add V2 Liquidity failed', error)
      setAttempt({ attemptingTxn: false, liquidityErrorMessage: `Add liquidity failed: ${transactionErrorToUserReadableMessage(error)}` })
    }
  }, [kind, chainId, account, deadline, amountA, amountB, walletClient, slippage, noLiquidity, pair, addTransaction, addPair, onAdded])

  return { attempt, setAttempt, submit, deadline }
}

import { useMemo } from 'react'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import { Toast_DescriptionWithTx } from '../../frame/transactions/DescriptionWithTx'
import { useToast } from '../../frame/ui/toast/ToastsProvider'
import type { Farm } from '../data/types'

/** The success toasts of the farm transactions, each with its transaction link. */
export function useFarmToasts(farm: Pick<Farm, 'isTokenOnly'>) {
  const { chainId } = useActiveChainId()
  const { toastSuccess } = useToast()
  return useMemo(() => {
    const show = (title: string, text?: string) => (hash: string) =>
      toastSuccess(
        title,
        <Toast_DescriptionWithTx txHash={hash} chainId={chainId}>
          {text}
        </Toast_DescriptionWithTx>,
      )
    return {
      enabled: show('Contract Enabled'),
      staked: show('Staked!', farm.isTokenOnly ? 'Your funds have been staked in the pool' : 'Your funds have been staked in the farm'),
      unstaked: show('Unstaked', 'Your earnings have also been harvested to your wallet'),
      harvested: show('Harvested!', 'Your ZOQ earnings have been sent to your wallet!'),
    }
  }, [chainId, toastSuccess, farm.isTokenOnly])
}

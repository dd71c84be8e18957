import { useState } from 'react'
import { formatUnits } from 'viem'
import { useAccount } from 'wagmi'
import { Modal_Modal } from '../../frame/ui/modal/Modal'
import { amountProblem, needsApproval, percentOfBalance, readAmountInput } from '../data/amountInput'
import type { Farm } from '../data/types'
import { useCatchTxError } from '../hooks/useCatchTxError'
import { useFarmTransactions } from '../hooks/useFarmTransactions'
import { annualRoiText } from '../roi'
import { useFarmUser, useReloadFarmUser } from '../state/hooks'
import { RoiCalculatorModal } from './RoiCalculatorModal'
import { Button, Column, Input, Row } from './styles'
import { useFarmToasts } from './useFarmToasts'

export interface FarmAmountDialogProps {
  mode: 'stake' | 'unstake'
  farm: Farm
  apr: number | null
  displayApr?: string
  rewardPrice: number
  liquidityUrl: string
  onDismiss?: () => void
}

const QUICK_PERCENTS = [25, 50, 75, 100] as const

/** The stake or unstake dialog: an amount against the wallet balance or the stake. */
export function FarmAmountDialog({ mode, farm, apr, displayApr, rewardPrice, liquidityUrl, onDismiss }: FarmAmountDialogProps) {
  const { address } = useAccount()
  const user = useFarmUser(farm.pid)
  const reload = useReloadFarmUser()
  const { stakeFarm, unstakeFarm, approveFarm } = useFarmTransactions(farm)
  const { fetchWithCatchTxError, loading } = useCatchTxError()
  const approval = useCatchTxError()
  const toasts = useFarmToasts(farm)
  const [text, setText] = useState('')
  const [showRoi, setShowRoi] = useState(false)

  const isStake = mode === 'stake'
  const available = BigInt((isStake ? user.tokenBalance : user.stakedBalance).toFixed(0))
  const lpTokenPrice = Number(farm.lpTokenPrice ?? 0)
  const problem = amountProblem(text, available)
  const mustEnable = isStake && needsApproval(text, BigInt(user.allowance.toFixed(0)))
  const typed = Number(readAmountInput(text) || 0)
  const usdOfInput = Number.isFinite(typed * lpTokenPrice) ? (typed * lpTokenPrice).toFixed(2) : '0.00'
  const title = isStake ? `Stake ${farm.lpSymbol}` : farm.isTokenOnly ? 'Unstake' : `Unstake ${farm.lpSymbol}`

  if (showRoi) {
    return (
      <RoiCalculatorModal
        account={address}
        earningTokenPrice={rewardPrice}
        apr={apr ?? 0}
        displayApr={displayApr}
        linkLabel={`Get ${farm.lpSymbol.toUpperCase()}`}
        linkHref={liquidityUrl}
        stakingTokenBalance={BigInt(user.stakedBalance.plus(user.tokenBalance).toFixed(0))}
        stakingTokenDecimals={18}
        stakingTokenSymbol={farm.lpSymbol}
        stakingTokenPrice={lpTokenPrice}
        multiplier={farm.multiplier}
        initialValue={text}
        isFarm={!farm.isTokenOnly}
        onBack={() => setShowRoi(false)}
      />
    )
  }

  const confirm = async () => {
    const receipt = await fetchWithCatchTxError(() => (isStake ? stakeFarm(text) : unstakeFarm(text)))
    if (receipt) {
      if (isStake) toasts.staked(receipt.transactionHash)
      else toasts.unstaked(receipt.transactionHash)
      await reload(farm.pid)
    }
    onDismiss?.()
  }
  const enable = async () => {
    const receipt = await approval.fetchWithCatchTxError(() => approveFarm(text))
    if (receipt) {
      toasts.enabled(receipt.transactionHash)
      await reload(farm.pid)
    }
  }

  return (
    <Modal_Modal title={title} onDismiss={onDismiss}>
      <Column id="farm-amount-dialog" style={{ minWidth: 320 }}>
        <Row style={{ justifyContent: 'space-between' }}>
          <span>{farm.lpSymbol}</span>
          <span id="farm-amount-balance">{`Balance: ${formatUnits(available, 18)}`}</span>
        </Row>
        <Input
          id="farm-amount-input"
          inputMode="decimal"
          placeholder="0"
          value={text}
          onChange={(e) => {
            if (readAmountInput(e.target.value) !== null) setText(e.target.value.replace(',', '.'))
          }}
        />
        <div>{`~${usdOfInput} USD`}</div>
        {available > 0n && (
          <Row>
            {QUICK_PERCENTS.map((percent) => {
              const value = percentOfBalance(available, percent)
              return (
                <Button key={percent} type="button" $active={text === value} onClick={() => setText(value)}>
                  {percent === 100 ? 'Max' : `${percent}%`}
                </Button>
              )
            })}
          </Row>
        )}
        {isStake && (
          <Row style={{ justifyContent: 'space-between' }}>
            <span>Annual ROI at current rates:</span>
            <button type="button" id="farm-annual-roi" onClick={() => setShowRoi(true)}>
              {annualRoiText({ amountText: text || '0', lpTokenPrice, apr: apr ?? 0, rewardPrice })}
            </button>
          </Row>
        )}
        <Row>
          <Button type="button" onClick={onDismiss}>
            Cancel
          </Button>
          {mustEnable ? (
            <Button type="button" id="farm-enable" disabled={approval.loading || problem !== null} onClick={enable}>
              {approval.loading ? 'Enabling…' : 'Enable'}
            </Button>
          ) : (
            <Button type="button" id="farm-confirm" disabled={loading || problem !== null} onClick={confirm}>
              {loading ? 'Confirming' : 'Confirm'}
            </Button>
          )}
        </Row>
        {isStake && <a href={liquidityUrl}>{`Get ${farm.lpSymbol}`}</a>}
      </Column>
    </Modal_Modal>
  )
}

import { useAccount } from 'wagmi'
import { getBlockExploreLink } from '../../frame/chains/explorer'
import { useConnectModal } from '../../frame/wallet/ConnectModal'
import { Modal_useModal } from '../../frame/ui/modal/useModal'
import type { Farm } from '../data/types'
import { useCatchTxError } from '../hooks/useCatchTxError'
import { useFarmTransactions } from '../hooks/useFarmTransactions'
import { panelLabel, shownSymbol, stakedAmountText, underlyingAmounts, usdValue, wholeTokens5 } from '../list/farmTexts'
import { useFarmUser, useReloadFarmUser } from '../state/hooks'
import { FarmAmountDialog } from './FarmAmountDialog'
import { Button, Column, Label, Row } from './styles'
import { useFarmToasts } from './useFarmToasts'

export interface FarmDetailsProps {
  farm: Farm
  isLive: boolean
  apr: number | null
  displayApr?: string
  rewardPrice: number
  liquidityUrl: string
  /** The dialogs' link uses the plain v2 form. */
  dialogLiquidityUrl: string
  wrappedNative?: string
}

/** A row's detail panel: links, the harvest box and the stake box. */
export function FarmDetails({ farm, isLive, apr, displayApr, rewardPrice, liquidityUrl, dialogLiquidityUrl, wrappedNative }: FarmDetailsProps) {
  const { address } = useAccount()
  const { open: connect } = useConnectModal('Connect')
  const user = useFarmUser(farm.pid)
  const reload = useReloadFarmUser()
  const { harvestFarm } = useFarmTransactions(farm)
  const { fetchWithCatchTxError, loading } = useCatchTxError()
  const toasts = useFarmToasts(farm)
  const earnings = user.earnings.toFixed(0)
  const staked = user.stakedBalance.toFixed(0)
  const dialog = (mode: 'stake' | 'unstake') => (
    <FarmAmountDialog mode={mode} farm={farm} apr={apr} displayApr={displayApr} rewardPrice={rewardPrice} liquidityUrl={dialogLiquidityUrl} />
  )
  const [openStake] = Modal_useModal(dialog('stake'), true, false, `farm-stake-${farm.pid}`)
  const [openUnstake] = Modal_useModal(dialog('unstake'), true, false, `farm-unstake-${farm.pid}`)

  const harvest = async () => {
    const receipt = await fetchWithCatchTxError(() => harvestFarm())
    if (receipt) {
      toasts.harvested(receipt.transactionHash)
      await reload(farm.pid)
    }
  }
  const rewardUsd = user.earnings.gt(0) ? usdValue(earnings, rewardPrice) : null
  const underlying = !farm.isTokenOnly ? underlyingAmounts(farm, staked) : null
  const symbolOf = (token: Farm['token']) => shownSymbol(token, wrappedNative)

  return (
    <Row className="farm-details" style={{ alignItems: 'flex-start', gap: 24, padding: 16 }}>
      <Column>
        <a href={liquidityUrl}>{`Get ${panelLabel(farm.lpSymbol)}`}</a>
        <a href={getBlockExploreLink(farm.lpAddress, 'address')} target="_blank" rel="noreferrer noopener">
          View Contract
        </a>
      </Column>
      <Column className="farm-harvest">
        <Label>ZOQ Earned</Label>
        <div className="farm-pending" data-raw={earnings}>
          {wholeTokens5(earnings)}
        </div>
        {rewardUsd !== null && <div>{`~${rewardUsd} USD`}</div>}
        <Button type="button" className="farm-harvest-button" disabled={!user.earnings.gt(0) || loading || !address} onClick={harvest}>
          {loading ? 'Harvesting' : 'Harvest'}
        </Button>
      </Column>
      <Column className="farm-stake">
        {!address ? (
          <>
            <Label>Start Earning</Label>
            <Button type="button" onClick={connect}>
              Connect Wallet
            </Button>
          </>
        ) : user.stakedBalance.gt(0) ? (
          <>
            <Label>{`${farm.lpSymbol} Staked`}</Label>
            <div className="farm-staked" data-raw={staked}>
              {stakedAmountText(staked)}
            </div>
            <div>{`~${usdValue(staked, farm.lpTokenPrice) ?? '0.00'} USD`}</div>
            {underlying && (
              <div className="farm-underlying">
                {`${underlying.token} ${symbolOf(farm.token)}`} / {`${underlying.quote} ${symbolOf(farm.quoteToken)}`}
              </div>
            )}
            <Row>
              <Button type="button" aria-label="Unstake" onClick={openUnstake}>
                −
              </Button>
              <Button type="button" aria-label="Stake" disabled={!isLive} onClick={openStake}>
                +
              </Button>
            </Row>
          </>
        ) : (
          <>
            <Label>{`Stake ${farm.lpSymbol}`}</Label>
            <Button type="button" className="farm-deposit" disabled={!isLive} onClick={openStake}>
              Deposit
            </Button>
          </>
        )}
      </Column>
    </Row>
  )
}

import { AnimatePresence, motion } from 'framer-motion'
import { useEffect, useState } from 'react'
import { useAccount } from 'wagmi'
import { Modal_useModal } from '../../frame/ui/modal/useModal'
import type { FarmToken } from '../data/types'
import { getDisplayApr } from '../data/farmApr'
import type { FarmRowFigures } from '../list/farmLists'
import { earnedNumber, rowLabel, totalStakedText } from '../list/farmTexts'
import { useFarmUser } from '../state/hooks'
import { FarmDetails } from './FarmDetails'
import { RoiCalculatorModal } from './RoiCalculatorModal'
import { Placeholder } from './styles'

export type FarmLayout = 'mobile' | 'tablet' | 'desktop'

export interface FarmRowProps {
  row: FarmRowFigures
  layout: FarmLayout
  isLive: boolean
  userDataReady: boolean
  rewardPrice: number
  rewardToken?: FarmToken
  liquidityUrl: string
  dialogLiquidityUrl: string
  wrappedNative?: string
}

const tokenImage = (token: FarmToken) => `/images/${token.chainId}/tokens/${token.address}.png`

function FarmIcons({ farm, rewardToken }: { farm: FarmRowProps['row']['farm']; rewardToken?: FarmToken }) {
  return (
    <span className="farm-icons">
      {farm.isTokenOnly ? (
        <img src={tokenImage(farm.token)} width={36} height={36} alt={farm.token.symbol} />
      ) : (
        <>
          <img src={tokenImage(farm.token)} width={40} height={40} alt={farm.token.symbol} />
          <img src={tokenImage(farm.quoteToken)} width={40} height={40} alt={farm.quoteToken.symbol} />
        </>
      )}
      {rewardToken && (
        <>
          <span> | </span>
          <img src={tokenImage(rewardToken)} width={36} height={36} alt={rewardToken.symbol} />
        </>
      )}
    </span>
  )
}

/** One farm: its cells and, when expanded, its detail panel. */
export function FarmRow(props: FarmRowProps) {
  const { row, layout, isLive, userDataReady, rewardPrice } = props
  const { farm, apr, liquidity } = row
  const { address } = useAccount()
  const user = useFarmUser(farm.pid)
  const hasStake = user.stakedBalance.gt(0)
  const [expanded, setExpanded] = useState(hasStake)
  useEffect(() => setExpanded(hasStake), [hasStake])

  const displayApr = getDisplayApr(apr)
  const [openRoi] = Modal_useModal(
    <RoiCalculatorModal
      account={address}
      earningTokenPrice={rewardPrice}
      apr={apr ?? 0}
      displayApr={displayApr}
      linkLabel={`Get ${rowLabel(farm.lpSymbol)}`}
      linkHref={props.liquidityUrl}
      stakingTokenBalance={BigInt(user.stakedBalance.plus(user.tokenBalance).toFixed(0))}
      stakingTokenDecimals={18}
      stakingTokenSymbol={farm.lpSymbol}
      stakingTokenPrice={Number(farm.lpTokenPrice ?? 0)}
      multiplier={farm.multiplier}
      isFarm={!farm.isTokenOnly}
    />,
    true,
    false,
    `farm-roi-${farm.pid}`,
  )

  const name = (
    <span className="farm-name">
      {hasStake && <small style={{ textTransform: 'uppercase', marginRight: 8 }}>{farm.isTokenOnly ? 'Staking' : 'Farming'}</small>}
      {farm.multiplier === undefined ? <Placeholder /> : rowLabel(farm.lpSymbol)}
    </span>
  )
  const earned = userDataReady ? (
    <span className="farm-earned" data-raw={user.earnings.toFixed(0)} style={user.earnings.isZero() ? { opacity: 0.5 } : undefined}>
      {earnedNumber(user.earnings.toFixed(0)).toLocaleString()}
    </span>
  ) : (
    <Placeholder />
  )
  const aprCell =
    apr === null || apr === undefined ? (
      <Placeholder />
    ) : apr === 0 ? (
      <span className="farm-apr">0%</span>
    ) : (
      <button type="button" className="farm-apr" onClick={openRoi}>
        {`${displayApr}%`}
      </button>
    )
  const stakedText = totalStakedText(liquidity)
  const totalStaked = stakedText === null ? <Placeholder /> : <span className="farm-liquidity">{stakedText}</span>
  const details = (
    <button type="button" className="farm-details-toggle" aria-expanded={expanded} onClick={() => setExpanded((v) => !v)}>
      {expanded ? 'Hide' : 'Details'}
    </button>
  )

  const cells =
    layout === 'mobile' ? (
      <>
        <td colSpan={2}>
          <FarmIcons farm={farm} rewardToken={props.rewardToken} /> {name}
          <div>
            <span>Total Staked</span> {totalStaked} <span>APR</span> {aprCell}
          </div>
        </td>
      </>
    ) : (
      <>
        <td>
          <FarmIcons farm={farm} rewardToken={props.rewardToken} />
        </td>
        <td>{name}</td>
        {layout === 'desktop' && <td>{earned}</td>}
        <td>{aprCell}</td>
        <td>{totalStaked}</td>
        <td>{details}</td>
      </>
    )
  const columns = layout === 'desktop' ? 6 : layout === 'tablet' ? 5 : 2

  return (
    <>
      <tr className="farm-row" data-pid={farm.pid} onClick={layout === 'mobile' ? () => setExpanded((v) => !v) : undefined}>
        {cells}
      </tr>
      <AnimatePresence initial={false}>
        {expanded && (
          <tr className="farm-panel-row" data-pid={farm.pid}>
            <td colSpan={columns}>
              <motion.div
                initial={{ maxHeight: 0 }}
                animate={{ maxHeight: 700 }}
                exit={{ maxHeight: 0 }}
                transition={{ duration: 0.3 }}
                style={{ overflow: 'hidden' }}
              >
                <FarmDetails
                  farm={farm}
                  isLive={isLive}
                  apr={apr}
                  displayApr={displayApr}
                  rewardPrice={rewardPrice}
                  liquidityUrl={props.liquidityUrl}
                  dialogLiquidityUrl={props.dialogLiquidityUrl}
                  wrappedNative={props.wrappedNative}
                />
              </motion.div>
            </td>
          </tr>
        )}
      </AnimatePresence>
    </>
  )
}

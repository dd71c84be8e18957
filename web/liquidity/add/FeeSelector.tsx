import { useEffect, useState } from 'react'
import { FeeAmount, type Currency } from '../../exchange'
import { PoolState } from '../../shared/liquidity'
import { FEE_TIERS } from '../../shared/liquidity-forms/core/feeTiers'
import { useFeeTierDistribution } from './useFeeTierDistribution'

const TIERS = [FeeAmount.LOWEST, FeeAmount.LOW, FeeAmount.MEDIUM, FeeAmount.HIGH]

/** The badge of a tier: its share as "N% Pick", "No Data", or "Not Created" for a pool that is not there. */
export function feeTierBadgeText(share: number | undefined, poolState: PoolState | undefined): string {
  if (poolState === PoolState.NOT_EXISTS || poolState === PoolState.INVALID) return 'Not Created'
  if (share === undefined) return 'No Data'
  return `${share.toFixed(0)}% Pick`
}

/** The fee tier chooser with each tier's share of the pair's liquidity; picks the most used tier when none is chosen. */
export function FeeSelector({
  feeAmount,
  currencyA,
  currencyB,
  handleFeePoolSelect,
}: {
  feeAmount?: FeeAmount
  currencyA?: Currency
  currencyB?: Currency
  handleFeePoolSelect: (fee: FeeAmount) => void
}) {
  const { isLoading, isError, hasData, largestUsageFeeTier, distributions, poolStates } = useFeeTierDistribution(currencyA, currencyB)
  const [showOptions, setShowOptions] = useState(false)
  useEffect(() => {
    if (feeAmount !== undefined || isLoading || isError || !currencyA || !currencyB) return
    if (largestUsageFeeTier !== undefined) {
      handleFeePoolSelect(largestUsageFeeTier)
      setShowOptions(false)
    } else setShowOptions(true)
  }, [feeAmount, isLoading, isError, largestUsageFeeTier, currencyA, currencyB, handleFeePoolSelect, hasData])
  const open = showOptions || isError || feeAmount === undefined
  return (
    <div id="fee-selector">
      <div style={{ display: 'flex', justifyContent: 'space-between' }}>
        <strong id="fee-tier-heading">
          {feeAmount !== undefined ? `V3 LP - ${FEE_TIERS[feeAmount].label}% fee tier` : 'V3 LP'}
          {feeAmount === undefined && isLoading ? ' …' : null}
        </strong>
        {feeAmount !== undefined && !isError ? (
          <button type="button" id="fee-tier-toggle" onClick={() => setShowOptions(!showOptions)}>
            {showOptions ? 'Hide' : 'More'}
          </button>
        ) : null}
      </div>
      {open ? (
        <div style={{ display: 'grid', gridTemplateColumns: 'repeat(4, 1fr)', gap: 6 }}>
          {TIERS.map((tier) => (
            <button key={tier} type="button" id={`fee-option-${tier}`} aria-pressed={feeAmount === tier} onClick={() => handleFeePoolSelect(tier)}>
              <div>
                {`${FEE_TIERS[tier].label}% `}
                {tier === largestUsageFeeTier ? '🔥' : null}
              </div>
              <small>{FEE_TIERS[tier].description}</small>
              <div className="fee-badge">{isLoading ? '…' : distributions ? feeTierBadgeText(distributions[tier], poolStates[tier]) : null}</div>
            </button>
          ))}
        </div>
      ) : null}
    </div>
  )
}

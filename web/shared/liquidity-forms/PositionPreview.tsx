import { useState } from 'react'
import styled from 'styled-components'
import { CurrencyAmount, Native, tickToPrice, type Currency, type Position, type Token } from '../../exchange'
import { CurrencyLogo } from '../../frame/tokens/CurrencyLogo'
import { formatCurrencyAmount, formatPrice } from '../liquidity'
import { positionAsMinted } from './core/positionManagerCalls'
import { rangePriceText } from './core/v3Texts'

const Box = styled.div`
  display: flex;
  flex-direction: column;
  gap: 8px;
  padding: 12px;
  border-radius: 16px;
  background: rgba(0, 0, 0, 0.2);
`
const Row = styled.div`
  display: flex;
  justify-content: space-between;
  gap: 8px;
`
const Prices = styled.div`
  display: grid;
  grid-template-columns: 1fr 1fr;
  gap: 8px;
`

const unwrapped = (token: Token): Currency => (token.equals(Native.onChain(token.chainId).wrapped) ? Native.onChain(token.chainId) : token)

/** A "View prices in" switch with the currency's symbol. */
export function RateToggle({ currency, onToggle }: { currency?: Currency; onToggle: () => void }) {
  return (
    <div className="rate-toggle">
      View prices in{' '}
      <button type="button" className="rate-toggle-button" onClick={onToggle}>
        {currency?.symbol}
      </button>
    </div>
  )
}

/**
 * The summary of a position as the manager will hold it: both tokens with the amounts the
 * deposit moves (to the raw unit, in `data-raw`), the fee tier and the range's three prices.
 */
export function PositionPreview({
  position,
  title,
  inRange,
  baseCurrencyDefault,
  ticksAtLimit,
}: {
  position: Position
  title?: string
  inRange: boolean
  baseCurrencyDefault?: Currency
  ticksAtLimit: { lower: boolean; upper: boolean }
}) {
  const { pool } = position
  const minted = positionAsMinted(position)
  const currency0 = unwrapped(pool.token0)
  const currency1 = unwrapped(pool.token1)
  const defaultIsToken1 = baseCurrencyDefault?.wrapped.equals(pool.token1) ?? false
  const [baseIsToken1, setBaseIsToken1] = useState(defaultIsToken1)
  const [base, quote] = baseIsToken1 ? [currency1, currency0] : [currency0, currency1]
  const lower = tickToPrice(pool.token0, pool.token1, position.tickLower)
  const upper = tickToPrice(pool.token0, pool.token1, position.tickUpper)
  const [minPrice, maxPrice, current] = baseIsToken1 ? [upper.invert(), lower.invert(), pool.token1Price] : [lower, upper, pool.token0Price]
  const [minAtLimit, maxAtLimit] = baseIsToken1 ? [ticksAtLimit.upper, ticksAtLimit.lower] : [ticksAtLimit.lower, ticksAtLimit.upper]
  const tag = position.liquidity === 0n ? 'Closed' : inRange ? 'In Range' : 'Out of Range'
  const amount = (currency: Currency, raw: bigint) => CurrencyAmount.fromRawAmount(currency, raw)
  return (
    <Box id="position-preview" data-liquidity={minted.liquidity.toString()} data-tick-lower={position.tickLower} data-tick-upper={position.tickUpper}>
      <Row>
        <span>
          <CurrencyLogo currency={currency0 as never} size="20px" />
          <CurrencyLogo currency={currency1 as never} size="20px" /> {`${currency0.symbol}-${currency1.symbol}`}
        </span>
        <span className="range-tag">{tag}</span>
      </Row>
      {[
        [currency0, minted.mintAmounts.amount0],
        [currency1, minted.mintAmounts.amount1],
      ].map(([currency, raw], i) => (
        <Row key={i} className={`preview-amount-${i}`}>
          <span>{(currency as Currency).symbol}</span>
          <span className="amount" data-raw={(raw as bigint).toString()}>
            {formatCurrencyAmount(amount(currency as Currency, raw as bigint), 6)}
          </span>
        </Row>
      ))}
      <Row>
        <span>Fee Tier</span>
        <span>{`${pool.fee / 10000}%`}</span>
      </Row>
      <Row>
        <span>{title}</span>
        <RateToggle currency={base} onToggle={() => setBaseIsToken1(!baseIsToken1)} />
      </Row>
      <Prices>
        <div className="min-price">
          <div>Min Price</div>
          <strong>{rangePriceText(minPrice, minAtLimit, 'min')}</strong>
          <div>{`${quote.symbol} per ${base.symbol}`}</div>
        </div>
        <div className="max-price">
          <div>Max Price</div>
          <strong>{rangePriceText(maxPrice, maxAtLimit, 'max')}</strong>
          <div>{`${quote.symbol} per ${base.symbol}`}</div>
        </div>
      </Prices>
      <div className="current-price">
        <div>Current Price</div>
        <strong>{formatPrice(current as never, 6)}</strong>
        <div>{`${quote.symbol} per ${base.symbol}`}</div>
      </div>
    </Box>
  )
}

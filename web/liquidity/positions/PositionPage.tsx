import { useRouter } from 'next/router'
import { useState } from 'react'
import { useWalletClient } from '../../frame/wallet/useWalletClient'
import { CurrencyAmount, Native, type Currency, type FeeAmount, type Token } from '../../exchange'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import type { ChainId } from '../../frame/chains/chainId'
import { getViemClients } from '../../frame/chains/clients'
import { CurrencyLogo } from '../../frame/tokens/CurrencyLogo'
import { isUserRejected } from '../../frame/transactions/errors'
import { useIsTransactionPending, useTransactionAdder } from '../../frame/transactions/hooks'
import { useActiveWalletState } from '../../frame/wallet/useActiveWalletState'
import { currencyId, formatCurrencyAmount, formatPrice, PoolState } from '../../shared/liquidity'
import { collectCallParameters } from '../../shared/liquidity-forms/core/positionManagerCalls'
import { sendCalldata } from '../tx/sendCalldata'
import { Button, Card, LinkButton, LoadingDots, NotFoundCard, PageTitle, Row } from '../ui/LiquidityCard'
import { RangeTag } from '../ui/RangeTag'
import { usePositionView, useV3PositionFees } from './positionHooks'
import { canManagePosition, formatTickPrice, invertOrdering, parseTokenId, priceOrderingForUI, ticksAtLimit, unwrappedCurrency } from './positionDisplay'

type Address = `0x${string}`

function AmountRow({ amount, testId, label }: { amount: CurrencyAmount<Currency> | undefined; testId: string; label?: string }) {
  if (!amount) return null
  return (
    <Row>
      <span>
        <CurrencyLogo currency={amount.currency as never} /> {amount.currency.symbol}
        {label ? ` ${label}` : ''}
      </span>
      <span data-testid={testId} data-raw={amount.quotient.toString()} data-token={amount.currency.wrapped.address}>
        {formatCurrencyAmount(amount, 4)}
      </span>
    </Row>
  )
}

function asShown(token: Token, raw: bigint, keepWrapped: boolean): CurrencyAmount<Currency> {
  return CurrencyAmount.fromRawAmount(keepWrapped ? token : unwrappedCurrency(token), raw)
}

export function PositionPage() {
  const { query } = useRouter()
  const tokenId = parseTokenId(query.tokenId)
  const { account } = useActiveWalletState()
  const { chainId } = useActiveChainId()
  const { data: walletClient } = useWalletClient()
  const { record, owner, farm, positionManager, token0, token1, poolState, pool, position, notFound } = usePositionView(tokenId, account)
  const fees = useV3PositionFees(tokenId)
  const [inverted, setInverted] = useState(false)
  const [keepWrapped, setKeepWrapped] = useState(false)
  const [confirming, setConfirming] = useState(false)
  const [attempting, setAttempting] = useState(false)
  const [collectHash, setCollectHash] = useState<Address>()
  const pending = useIsTransactionPending(collectHash)
  const addTransaction = useTransactionAdder()

  if (notFound || tokenId === undefined) return <NotFoundCard title="Position" text="Position not found." />
  if (!record || !token0 || !token1 || !position || poolState === PoolState.LOADING) {
    return <Card>{poolState === PoolState.NOT_EXISTS || poolState === PoolState.INVALID ? <p>Pool not found.</p> : <LoadingDots />}</Card>
  }

  const natural = priceOrderingForUI(position)
  const ordering = inverted ? invertOrdering(natural) : natural
  const limits = ticksAtLimit(record.fee as FeeAmount, record.tickLower, record.tickUpper)
  const atLimit = inverted ? { LOWER: limits.UPPER, UPPER: limits.LOWER } : limits
  const quote = unwrappedCurrency(ordering.quote)
  const base = unwrappedCurrency(ordering.base)
  const quoteIs0 = ordering.quote.equals(token0)
  const manager = canManagePosition(account, owner, record.operator, record.isStaked)
  const nftOwnerOrOperator = canManagePosition(account, owner, record.operator, false)
  const closed = record.liquidity === 0n
  const id = tokenId.toString()
  const hasNative = [token0, token1].some((t) => Native.onChain(t.chainId).wrapped.equals(t))
  const fee0 = fees && asShown(token0, fees[0], keepWrapped)
  const fee1 = fees && asShown(token1, fees[1], keepWrapped)
  const feeRows = quoteIs0 ? [fee0, fee1] : [fee1, fee0]
  const valueRows = quoteIs0 ? [position.amount0, position.amount1] : [position.amount1, position.amount0]
  const feesAboveZero = Boolean(fees && (fees[0] > 0n || fees[1] > 0n))
  const collected = Boolean(collectHash) && !pending
  const collectText = collected ? 'Collected' : attempting || pending ? 'Collecting...' : 'Collect'
  const collectDisabled = !manager || attempting || pending || (!feesAboveZero && !collectHash)

  const collect = async () => {
    if (!account || !walletClient || !fee0 || !fee1 || !positionManager) return
    setAttempting(true)
    try {
      const target = (record.isStaked && farm ? farm : positionManager) as Address
      const call = collectCallParameters({ tokenId, expectedCurrencyOwed0: fee0, expectedCurrencyOwed1: fee1, recipient: account })
      const hash = await sendCalldata(getViemClients(chainId as ChainId), walletClient, account, target, call)
      setCollectHash(hash)
      addTransaction(
        { hash },
        {
          type: 'collect-fee',
          summary: `Collect fee ${fee0.toExact()} ${fee0.currency.symbol} and ${fee1.toExact()} ${fee1.currency.symbol}`,
        },
      )
    } catch (error) {
      if (!isUserRejected(error)) console.error(error)
    } finally {
      setAttempting(false)
      setConfirming(false)
    }
  }

  return (
    <Card data-testid="position-page">
      <PageTitle
        back="/pool"
        title={
          <span data-testid="position-title">
            {`${quote.symbol}-${base.symbol} V3 LP #${id}`}{' '}
            <RangeTag liquidity={record.liquidity} tick={pool?.tickCurrent} tickLower={record.tickLower} tickUpper={record.tickUpper} />
          </span>
        }
      />
      <Row>
        <LinkButton
          aria-disabled={!manager}
          href={`/increase?currency=${currencyId(unwrappedCurrency(token0))}&currency=${currencyId(unwrappedCurrency(token1))}&fee=${record.fee}&tokenId=${id}`}
        >
          Add
        </LinkButton>
        {!closed && (
          <LinkButton aria-disabled={!manager} href={`/remove?tokenId=${id}`}>
            Remove
          </LinkButton>
        )}
      </Row>
      <h3>Liquidity</h3>
      <div>$-</div>
      {valueRows.map((amount, i) => (
        <AmountRow key={i} amount={CurrencyAmount.fromRawAmount(unwrappedCurrency(amount.currency), amount.quotient)} testId={`liquidity-amount-${i}`} />
      ))}
      <h3>Unclaimed Fees</h3>
      {fees ? feeRows.map((amount, i) => <AmountRow key={i} amount={amount} testId={`fee-amount-${i}`} />) : <div data-testid="fees-unknown">-</div>}
      {nftOwnerOrOperator && feesAboveZero && hasNative && !collectHash && (
        <label>
          <input type="checkbox" checked={keepWrapped} onChange={(e) => setKeepWrapped(e.target.checked)} />{' '}
          {`Collect as ${Native.onChain(chainId).wrapped.symbol}`}
        </label>
      )}
      <Button type="button" data-testid="collect-button" disabled={collectDisabled} onClick={() => setConfirming(true)}>
        {collectText}
      </Button>
      {confirming && (
        <div role="dialog" aria-label="Claim fees">
          <h3>Claim fees</h3>
          {[fee0, fee1].map((amount, i) => (
            <AmountRow key={i} amount={amount} testId={`claim-amount-${i}`} />
          ))}
          <p>Collecting fees will withdraw currently available fees for you</p>
          {attempting ? (
            <p>Collecting fees</p>
          ) : (
            <Row>
              <Button type="button" onClick={collect}>
                Collect
              </Button>
              <button type="button" onClick={() => setConfirming(false)}>
                Close
              </button>
            </Row>
          )}
        </div>
      )}
      <Row>
        <h3>Price Range</h3>
        <button type="button" data-testid="rate-toggle" onClick={() => setInverted((v) => !v)}>
          {base.symbol}
        </button>
      </Row>
      <Row>
        {[
          ['Min Price', formatTickPrice(ordering.priceLower, atLimit, 'LOWER')],
          ['Max Price', formatTickPrice(ordering.priceUpper, atLimit, 'UPPER')],
          ['Current Price', formatPrice(position.pool.priceOf(ordering.base), 6)],
        ].map(([title, text]) => (
          <div key={title} data-testid={title} style={{ textAlign: 'center' }}>
            <div>{title}</div>
            <strong>{text}</strong>
            <div>{`${quote.symbol} per ${base.symbol}`}</div>
          </div>
        ))}
      </Row>
    </Card>
  )
}

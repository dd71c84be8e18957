import { useRouter } from 'next/router'
import { useState } from 'react'
import { useWalletClient } from '../../frame/wallet/useWalletClient'
import { CurrencyAmount, Native, Percent, type Currency } from '../../exchange'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import type { ChainId } from '../../frame/chains/chainId'
import { getViemClients } from '../../frame/chains/clients'
import { useTransactionDeadline, useUserSlippage } from '../../frame/settings/useSettings'
import { CurrencyLogo } from '../../frame/tokens/CurrencyLogo'
import { isUserRejected } from '../../frame/transactions/errors'
import { useTransactionAdder } from '../../frame/transactions/hooks'
import { useActiveWalletState } from '../../frame/wallet/useActiveWalletState'
import { formatCurrencyAmount, formatRawAmount } from '../../shared/liquidity'
import { partialPosition, removeCallParameters } from '../../shared/liquidity-forms/core/positionManagerCalls'
import { sendCalldata } from '../tx/sendCalldata'
import { PercentPicker } from '../ui/PercentPicker'
import { Button, Card, LoadingDots, NotFoundCard, PageTitle, Row } from '../ui/LiquidityCard'
import { RangeTag } from '../ui/RangeTag'
import { farmRemoveCallParameters } from './farmCalls'
import { usePositionView, useV3PositionFees } from './positionHooks'
import { SubmittedContent } from '../ui/SubmittedContent'
import { canManagePosition, parseTokenId, unwrappedCurrency } from './positionDisplay'
import { removeButtonText } from './removeText'

type Address = `0x${string}`

function Amount({ amount, testId, label }: { amount: CurrencyAmount<Currency>; testId: string; label: string }) {
  return (
    <Row>
      <span>
        {label} <CurrencyLogo currency={amount.currency as never} /> {amount.currency.symbol}
      </span>
      <span data-testid={testId} data-raw={amount.quotient.toString()} data-token={amount.currency.wrapped.address}>
        {formatCurrencyAmount(amount, 4)}
      </span>
    </Row>
  )
}

export function RemovePosition() {
  const router = useRouter()
  const tokenId = parseTokenId(router.query.tokenId)
  const { account } = useActiveWalletState()
  const { chainId } = useActiveChainId()
  const { data: walletClient } = useWalletClient()
  const { record, owner, farm, positionManager, token0, token1, pool, position, notFound } = usePositionView(tokenId, account)
  const fees = useV3PositionFees(tokenId)
  const [slippageBps] = useUserSlippage()
  const deadline = useTransactionDeadline()
  const addTransaction = useTransactionAdder()
  const [percent, setPercent] = useState(0)
  const [keepWrapped, setKeepWrapped] = useState(false)
  const [confirming, setConfirming] = useState(false)
  const [attempting, setAttempting] = useState(false)
  const [hash, setHash] = useState<Address>()

  if (notFound || tokenId === undefined) return <NotFoundCard title="Remove Liquidity" text="Position not found." />
  if (!record || !token0 || !token1 || !position) {
    return (
      <Card>
        <LoadingDots />
      </Card>
    )
  }

  const id = tokenId.toString()
  const shown = (currency: Currency) => (keepWrapped ? currency.wrapped : unwrappedCurrency(currency.wrapped))
  const currency0 = shown(token0)
  const currency1 = shown(token1)
  const liquidityPercentage = new Percent(percent, 100)
  // What decreaseLiquidity pays for this share: the burn of the partial liquidity, rounded as the pool rounds.
  const partial = percent > 0 ? partialPosition(position, liquidityPercentage) : undefined
  const value0 = CurrencyAmount.fromRawAmount(currency0, partial?.amount0.quotient ?? 0n)
  const value1 = CurrencyAmount.fromRawAmount(currency1, partial?.amount1.quotient ?? 0n)
  const fee0 = fees ? CurrencyAmount.fromRawAmount(currency0, fees[0]) : undefined
  const fee1 = fees ? CurrencyAmount.fromRawAmount(currency1, fees[1]) : undefined
  const closed = record.liquidity === 0n
  const manager = canManagePosition(account, owner, record.operator, record.isStaked)
  const error = removeButtonText({ account, percent, manager })
  const hasNative = [token0, token1].some((t) => Native.onChain(t.chainId).wrapped.equals(t))
  const symbols = `${unwrappedCurrency(token0).symbol}-${unwrappedCurrency(token1).symbol}`

  const remove = async () => {
    if (!account || !walletClient || !positionManager || !deadline || !partial) return
    setAttempting(true)
    try {
      const collectOptions = {
        expectedCurrencyOwed0: fee0 ?? CurrencyAmount.fromRawAmount(currency0, 0n),
        expectedCurrencyOwed1: fee1 ?? CurrencyAmount.fromRawAmount(currency1, 0n),
        recipient: account,
      }
      const managerCall = removeCallParameters(position, {
        tokenId,
        liquidityPercentage,
        slippageTolerance: new Percent(slippageBps, 10_000),
        deadline,
        collectOptions,
      })
      const staked = record.isStaked && farm
      const call = staked ? farmRemoveCallParameters(managerCall, tokenId, account, percent === 100) : managerCall
      const sent = await sendCalldata(getViemClients(chainId as ChainId), walletClient, account, (staked ? farm : positionManager) as Address, call)
      setHash(sent)
      const a = formatRawAmount(value0.quotient.toString(), currency0.decimals, 4)
      const b = formatRawAmount(value1.quotient.toString(), currency1.decimals, 4)
      addTransaction({ hash: sent }, { type: 'remove-liquidity-v3', summary: `Remove ${a} ${currency0.symbol} and ${b} ${currency1.symbol}` })
    } catch (e) {
      if (!isUserRejected(e)) console.error(e)
    } finally {
      setAttempting(false)
    }
  }

  const dismiss = () => {
    setConfirming(false)
    if (hash) {
      if (percent === 100) void router.push('/pool')
      else setPercent(0)
      setHash(undefined)
    }
  }

  return (
    <Card data-testid="remove-position">
      <PageTitle title={`Remove ${symbols} Liquidity`} back={`/pool/id?tokenId=${id}`} />
      <Row>
        <strong>{`${symbols} LP #${id}`}</strong>
        <RangeTag liquidity={record.liquidity} tick={pool?.tickCurrent} tickLower={record.tickLower} tickUpper={record.tickUpper} />
      </Row>
      <div>Amount of Liquidity to Remove</div>
      <div data-testid="remove-percent" style={{ fontSize: 40 }}>{`${percent}%`}</div>
      <PercentPicker percent={percent} onChange={setPercent} />
      <div>You will receive</div>
      <Amount amount={value0} testId="receive-0" label="Pooled" />
      <Amount amount={value1} testId="receive-1" label="Pooled" />
      {fee0 && <Amount amount={fee0} testId="fee-0" label="Fee Earned" />}
      {fee1 && <Amount amount={fee1} testId="fee-1" label="Fee Earned" />}
      {hasNative && (
        <label>
          <input type="checkbox" checked={keepWrapped} onChange={(e) => setKeepWrapped(e.target.checked)} />{' '}
          {`Collect as ${Native.onChain(chainId).wrapped.symbol}`}
        </label>
      )}
      <Button type="button" data-testid="remove-button" disabled={attempting || closed || Boolean(error)} onClick={() => setConfirming(true)}>
        {closed ? 'Closed' : (error ?? 'Remove')}
      </Button>
      {confirming && (
        <div role="dialog" aria-label="Remove Liquidity">
          <h3>Remove Liquidity</h3>
          {hash ? (
            <SubmittedContent hash={hash} chainId={chainId} />
          ) : attempting ? (
            <p>{`Removing ${value0.toSignificant(6)} ${currency0.symbol} and ${value1.toSignificant(6)} ${currency1.symbol}`}</p>
          ) : (
            <>
              <p>{`Pooled ${currency0.symbol}: ${formatCurrencyAmount(value0, 4)}`}</p>
              <p>{`Pooled ${currency1.symbol}: ${formatCurrencyAmount(value1, 4)}`}</p>
              {fees && (fees[0] > 0n || fees[1] > 0n) && (
                <>
                  <p>You will also collect fees earned from this position.</p>
                  <p>{`${currency0.symbol} Fees Earned: ${formatCurrencyAmount(fee0, 4)}`}</p>
                  <p>{`${currency1.symbol} Fees Earned: ${formatCurrencyAmount(fee1, 4)}`}</p>
                </>
              )}
              <Button type="button" data-testid="confirm-remove" onClick={remove}>
                Remove
              </Button>
            </>
          )}
          <button type="button" onClick={dismiss}>
            Close
          </button>
        </div>
      )}
    </Card>
  )
}

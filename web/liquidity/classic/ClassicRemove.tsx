import { useState } from 'react'
import { useWalletClient } from '../../frame/wallet/useWalletClient'
import { CurrencyAmount, Native, Percent, type Currency } from '../../exchange'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import type { ChainId } from '../../frame/chains/chainId'
import { getViemClients } from '../../frame/chains/clients'
import { V1_ROUTER_ADDRESS, V2_ROUTER_ADDRESS } from '../../frame/chains/contracts'
import { useTransactionDeadline, useUserSlippage } from '../../frame/settings/useSettings'
import { CurrencyLogo } from '../../frame/tokens/CurrencyLogo'
import { ApprovalState } from '../../frame/transactions/approvalState'
import { isUserRejected } from '../../frame/transactions/errors'
import { useTransactionAdder } from '../../frame/transactions/hooks'
import { useApproveCallback } from '../../frame/transactions/useApproveCallback'
import { useActiveWalletState } from '../../frame/wallet/useActiveWalletState'
import { getLPSymbol, transactionErrorToUserReadableMessage } from '../../shared/liquidity'
import { classicRemoveAmounts, classicRemoveCallParameters, classicSlippageBps, type ClassicKind } from '../../shared/liquidity-forms/core/classicLiquidity'
import { sendCalldata } from '../tx/sendCalldata'
import { PercentPicker } from '../ui/PercentPicker'
import { Button, Card, PageTitle, Row } from '../ui/LiquidityCard'
import { SubmittedContent } from '../ui/SubmittedContent'
import { WalletLpCard } from './ClassicPositionCard'
import { useClassicHolding } from './classicHooks'
import { classicRemoveError, percentText } from './classicRemoveText'
import { useClassicCurrencies } from './useClassicCurrencies'

type Address = `0x${string}`

function ReceiveRow({ amount, index }: { amount: CurrencyAmount<Currency> | undefined; index: number }) {
  return (
    <Row>
      <span>
        {amount && <CurrencyLogo currency={amount.currency as never} />} {amount?.currency.symbol} (50%)
      </span>
      <span data-testid={`classic-receive-${index}`} data-raw={amount?.quotient.toString()}>
        {amount ? amount.toSignificant(6) : '0'}
      </span>
    </Row>
  )
}

/** Burns a share of the account's LP tokens of a classic pair through that kind's router, after an approval. */
export function ClassicRemove({ kind }: { kind: ClassicKind }) {
  const { account } = useActiveWalletState()
  const { chainId } = useActiveChainId()
  const { data: walletClient } = useWalletClient()
  const { currencyA, currencyB } = useClassicCurrencies()
  const [, holding] = useClassicHolding(kind, currencyA, currencyB, account)
  const [percent, setPercent] = useState(0)
  const [slippage] = useUserSlippage()
  const deadline = useTransactionDeadline()
  const addTransaction = useTransactionAdder()
  const [confirming, setConfirming] = useState(false)
  const [attempting, setAttempting] = useState(false)
  const [hash, setHash] = useState<Address>()
  const [failure, setFailure] = useState<string>()
  const router = (kind === 'v1' ? V1_ROUTER_ADDRESS : V2_ROUTER_ADDRESS)[chainId as ChainId]

  const amounts =
    holding && currencyA && currencyB && percent > 0 && holding.balance.quotient > 0n && holding.totalSupply.quotient >= holding.balance.quotient
      ? classicRemoveAmounts(holding.pair, holding.totalSupply, holding.balance, new Percent(percent, 100), currencyA, currencyB)
      : undefined
  const { approvalState, approveCallback } = useApproveCallback(amounts?.liquidity, router)
  const error = classicRemoveError({ account, liquidity: amounts?.liquidity.quotient, amountA: amounts?.amountA.quotient, amountB: amounts?.amountB.quotient })
  const symbolA = currencyA?.symbol ?? ''
  const symbolB = currencyB?.symbol ?? ''
  const title =
    kind === 'v2'
      ? `Remove ${symbolA}-${symbolB} liquidity`
      : currencyA && currencyB
        ? `Remove ${getLPSymbol(symbolA, symbolB, { nativeSymbol: 'PLS', wrappedNativeSymbol: 'WPLS' })}`
        : 'Remove V1 Liquidity'
  const approved = approvalState === ApprovalState.APPROVED
  const effectiveBps = classicSlippageBps(kind, slippage)

  const remove = async () => {
    if (!account || !walletClient || !router || !deadline || !amounts) return
    setAttempting(true)
    setFailure(undefined)
    try {
      const call = classicRemoveCallParameters(amounts.liquidity, amounts.amountA, amounts.amountB, { slippageBps: effectiveBps, recipient: account, deadline })
      const sent = await sendCalldata(getViemClients(chainId as ChainId), walletClient, account, router, call)
      setHash(sent)
      const summary =
        kind === 'v2'
          ? `Remove ${amounts.amountA.toSignificant(3)} ${symbolA} and ${amounts.amountB.toSignificant(3)} ${symbolB}`
          : `Remove ${symbolA}/${symbolB} liquidity`
      addTransaction({ hash: sent }, { type: 'remove-liquidity', summary })
    } catch (e) {
      if (!isUserRejected(e)) setFailure(`Remove liquidity failed: ${transactionErrorToUserReadableMessage(e)}`)
    } finally {
      setAttempting(false)
    }
  }

  const dismiss = () => {
    setConfirming(false)
    setFailure(undefined)
    if (hash) {
      setPercent(0)
      setHash(undefined)
    }
  }

  return (
    <Card data-testid={`classic-remove-${kind}`}>
      <PageTitle title={title} back="/pool/v2" />
      <div data-testid="classic-percent" style={{ fontSize: 40 }}>{`${percentText(percent)}%`}</div>
      <PercentPicker percent={percent} onChange={setPercent} />
      <div>Receive</div>
      <ReceiveRow amount={amounts?.amountA} index={0} />
      <ReceiveRow amount={amounts?.amountB} index={1} />
      {account && (
        <Row>
          <Button
            type="button"
            data-testid="enable-button"
            disabled={approvalState !== ApprovalState.NOT_APPROVED}
            onClick={() => approveCallback().catch(() => undefined)}
          >
            {approvalState === ApprovalState.PENDING ? 'Enabling...' : approved ? 'Enabled' : 'Enable'}
          </Button>
          <Button
            type="button"
            data-testid="classic-remove-button"
            disabled={Boolean(error) || !approved || !router || !deadline}
            onClick={() => setConfirming(true)}
          >
            {error ?? 'Remove'}
          </Button>
        </Row>
      )}
      {!account && <Button disabled>Connect Wallet</Button>}
      {confirming && amounts && (
        <div role="dialog" aria-label="You will receive">
          <h3>You will receive</h3>
          {hash ? (
            <SubmittedContent hash={hash} chainId={chainId} />
          ) : failure ? (
            <p data-testid="remove-failure">{failure}</p>
          ) : attempting ? (
            <p>{`Removing ${amounts.amountA.toSignificant(6)} ${symbolA} and ${amounts.amountB.toSignificant(6)} ${symbolB}`}</p>
          ) : (
            <>
              <p>{`${amounts.amountA.toSignificant(6)} ${symbolA}`}</p>
              <p>{`${amounts.amountB.toSignificant(6)} ${symbolB}`}</p>
              <p>{`Output is estimated. If the price changes by more than ${slippage / 100}% your transaction will revert.`}</p>
              <p>{`${symbolA}/${symbolB} Burned ${amounts.liquidity.toSignificant(6)}`}</p>
              <Button type="button" data-testid="confirm-classic-remove" disabled={!approved} onClick={remove}>
                Confirm
              </Button>
            </>
          )}
          <button type="button" onClick={dismiss}>
            {failure ? 'Dismiss' : 'Close'}
          </button>
        </div>
      )}
      {currencyA && currencyB && !currencyA.wrapped.equals(currencyB.wrapped) && (
        <WalletLpCard
          kind={kind}
          tokenA={currencyA.wrapped}
          tokenB={currencyB.wrapped}
          wrappedNames={[currencyA, currencyB].some((c) => !c.isNative && Native.onChain(chainId).wrapped.equals(c.wrapped))}
        />
      )}
    </Card>
  )
}

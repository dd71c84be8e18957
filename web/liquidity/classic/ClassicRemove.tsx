import Link from 'next/link'
import { useCallback, useEffect, useState } from 'react'
import { useWalletClient } from '../../frame/wallet/useWalletClient'
import { CurrencyAmount, Native, type Currency, type Pair } from '../../exchange'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import type { ChainId } from '../../frame/chains/chainId'
import { getViemClients } from '../../frame/chains/clients'
import { V1_ROUTER_ADDRESS, V2_ROUTER_ADDRESS } from '../../frame/chains/contracts'
import { useTransactionDeadline, useUserSlippage } from '../../frame/settings/useSettings'
import { CurrencyLogo } from '../../frame/tokens/CurrencyLogo'
import { ApprovalState } from '../../frame/transactions/approvalState'
import { pairAbi } from '../../frame/contracts/abis'
import { isUserRejected } from '../../frame/transactions/errors'
import { CommitButton } from '../../frame/wallet/CommitButton'
import { useToast } from '../../frame/ui/toast/ToastsProvider'
import { useTransactionAdder } from '../../frame/transactions/hooks'
import { useApproveCallback } from '../../frame/transactions/useApproveCallback'
import { useActiveWalletState } from '../../frame/wallet/useActiveWalletState'
import { getLPSymbol, transactionErrorToUserReadableMessage } from '../../shared/liquidity'
import { classicSlippageBps, type ClassicKind } from '../../shared/liquidity-forms/core/classicLiquidity'
import { PercentPicker } from '../ui/PercentPicker'
import { Button, Card, LoadingDots, PageTitle, Row } from '../ui/LiquidityCard'
import { SubmittedContent } from '../ui/SubmittedContent'
import { WalletLpCard } from './ClassicPositionCard'
import { useBurnActionHandlers, useDerivedBurnInfo } from './burnHooks'
import { BurnField, percentNumber } from './burnState'
import { pairPriceLines, percentText, receiveSwitchLink, type SwitchMember } from './classicRemoveText'
import { useClassicCurrencies } from './useClassicCurrencies'
import { useDebouncedChangeHandler } from './useDebouncedChangeHandler'
import { enableRemoval, type SignedRemovePermit } from './enableRemoval'
import { permitTypedData } from './permitMessage'
import { chooseRemoveAuthorisation, classicRemoveCandidates } from './removeMethods'
import { NoWorkingRemoval, sendFirstWorkingRemoval } from './sendRemoval'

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

/** The v2 page's link to take the wrapped native token (or the native currency) instead, and the pair's prices. */
function NativeSwitchAndPrices({ members, pair, chainId }: { members: readonly [SwitchMember, SwitchMember]; pair: Pair | undefined; chainId: number }) {
  const native = Native.onChain(chainId)
  const link = receiveSwitchLink(members, native.wrapped, native.symbol ?? 'PLS')
  const prices = pairPriceLines(pair, members[0].currency, members[1].currency)
  return (
    <>
      {link && (
        <Row>
          <Link href={link.href} data-testid="classic-receive-switch">
            {link.text}
          </Link>
        </Row>
      )}
      {prices && (
        <div data-testid="classic-prices">
          <div>Prices</div>
          {prices.map((line) => (
            <Row key={line} data-testid="classic-price-line">
              {line}
            </Row>
          ))}
        </div>
      )}
    </>
  )
}

/**
 * Burns a share of the account's LP tokens of a classic pair through that
 * kind's router, authorised by a signed permit or an on-chain approval.
 */
export function ClassicRemove({ kind }: { kind: ClassicKind }) {
  const { account } = useActiveWalletState()
  const { chainId } = useActiveChainId()
  const { data: walletClient } = useWalletClient()
  const { toastError } = useToast()
  const { idA, idB, currencyA, currencyB } = useClassicCurrencies()
  const { pair, parsedAmounts, error } = useDerivedBurnInfo(currencyA, currencyB, true, true, kind)
  const { onUserInput: typeInput } = useBurnActionHandlers()
  const [permit, setPermit] = useState<SignedRemovePermit>()
  const [slippage] = useUserSlippage()
  const deadline = useTransactionDeadline()
  const addTransaction = useTransactionAdder()
  const [confirming, setConfirming] = useState(false)
  const [attempting, setAttempting] = useState(false)
  const [hash, setHash] = useState<Address>()
  const [failure, setFailure] = useState<string>()
  const router = (kind === 'v1' ? V1_ROUTER_ADDRESS : V2_ROUTER_ADDRESS)[chainId as ChainId]

  const liquidity = parsedAmounts[BurnField.LIQUIDITY]
  const amountA = parsedAmounts[BurnField.CURRENCY_A]
  const amountB = parsedAmounts[BurnField.CURRENCY_B]
  const amounts = liquidity && amountA && amountB ? { liquidity, amountA, amountB } : undefined
  const lpToken = pair?.liquidityToken
  // a signature is for one pair, one owner and one amount: anything else drops it
  useEffect(() => setPermit(undefined), [lpToken?.address, account])
  const signed = Boolean(permit && amounts && permit.value === amounts.liquidity.quotient)
  const { approvalState, approveCallback } = useApproveCallback(amounts?.liquidity, router)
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

  // a signature is for the amount it was given: any new input drops it
  const onUserInput = useCallback(
    (field: BurnField, typedValue: string) => {
      setPermit(undefined)
      typeInput(field, typedValue)
    },
    [typeInput],
  )
  const percent = percentNumber(parsedAmounts[BurnField.LIQUIDITY_PERCENT])
  const onPercent = useCallback((next: number) => onUserInput(BurnField.LIQUIDITY_PERCENT, String(next)), [onUserInput])
  // the newer page recomputes once the slider rests
  const [slidPercent, slidePercent] = useDebouncedChangeHandler(percent, onPercent)
  const [pickerPercent, onPick] = kind === 'v2' ? [slidPercent, slidePercent] : [percent, onPercent]

  const enable = () =>
    enableRemoval({
      ready: Boolean(lpToken && walletClient && account && router),
      deadline,
      liquidity: amounts?.liquidity.quotient,
      readNonce: () =>
        getViemClients(chainId as ChainId).readContract({ address: lpToken!.address as Address, abi: pairAbi, functionName: 'nonces', args: [account!] }),
      sign: (nonce, signedDeadline) =>
        walletClient!.signTypedData({
          account: account!,
          ...permitTypedData({
            lpToken: lpToken!,
            chainId,
            owner: account!,
            spender: router!,
            value: amounts!.liquidity.quotient,
            nonce,
            deadline: signedDeadline,
          }),
        }),
      approve: approveCallback,
      toastError,
    })
      .then((signature) => signature && setPermit(signature))
      .catch((e) => console.error(e))

  const remove = async () => {
    if (!account || !walletClient || !chainId) return
    if (!amounts) return toastError('Error', 'Missing currency amounts')
    if (!currencyA || !currencyB) return toastError('Error', 'Missing tokens')
    if (!amounts.liquidity.quotient) return toastError('Error', 'Missing liquidity amount')
    if (!deadline) return toastError('Error', 'Transaction deadline not available. Please try again.')
    if (!router) return
    const authorisation = chooseRemoveAuthorisation(kind, approved, signed)
    if (!authorisation) return toastError('Error', 'Attempting to confirm without approval or a signature')
    const candidates = classicRemoveCandidates({
      kind,
      authorisation,
      liquidity: amounts.liquidity,
      amountA: amounts.amountA,
      amountB: amounts.amountB,
      slippageBps: effectiveBps,
      recipient: account,
      deadline,
      permit,
    })
    setAttempting(true)
    setFailure(undefined)
    try {
      const { hash: sent } = await sendFirstWorkingRemoval(getViemClients(chainId as ChainId), walletClient, account, router, candidates)
      setHash(sent)
      // the permit's nonce is spent now
      if (authorisation === 'signature') setPermit(undefined)
      const summary =
        kind === 'v2'
          ? `Remove ${amounts.amountA.toSignificant(3)} ${symbolA} and ${amounts.amountB.toSignificant(3)} ${symbolB}`
          : `Remove ${symbolA}/${symbolB} liquidity`
      const translatableSummary =
        kind === 'v2'
          ? {
              text: 'Remove %amountA% %symbolA% and %amountB% %symbolB%',
              data: { amountA: amounts.amountA.toSignificant(3), symbolA, amountB: amounts.amountB.toSignificant(3), symbolB },
            }
          : { text: 'Remove %symbolA%/%symbolB% liquidity', data: { symbolA, symbolB } }
      addTransaction({ hash: sent }, { type: 'remove-liquidity', summary, translatableSummary })
    } catch (e) {
      if (e instanceof NoWorkingRemoval && kind === 'v2') toastError('Error', 'This transaction would fail')
      else {
        const cause = e instanceof NoWorkingRemoval ? e.lastError : e
        if ((cause as { code?: number })?.code !== 4001 && !isUserRejected(cause)) {
          setFailure(`Remove liquidity failed: ${transactionErrorToUserReadableMessage(cause)}`)
        }
      }
    } finally {
      setAttempting(false)
    }
  }

  const open = () => {
    setHash(undefined)
    setFailure(undefined)
    setAttempting(false)
    setConfirming(true)
  }

  const dismiss = () => {
    setConfirming(false)
    setFailure(undefined)
    if (kind === 'v2') {
      setPermit(undefined)
      if (hash) typeInput(BurnField.LIQUIDITY_PERCENT, '0')
    }
    setHash(undefined)
  }

  const enableText = approvalState === ApprovalState.PENDING ? <LoadingDots text="Enabling" /> : approved || signed ? 'Enabled' : 'Enable'

  return (
    <Card data-testid={`classic-remove-${kind}`}>
      <PageTitle title={title} back="/pool/v2" />
      <div data-testid="classic-percent" style={{ fontSize: 40 }}>{`${percentText(pickerPercent)}%`}</div>
      <PercentPicker percent={pickerPercent} onChange={onPick} />
      <div>Receive</div>
      <ReceiveRow amount={amounts?.amountA} index={0} />
      <ReceiveRow amount={amounts?.amountB} index={1} />
      {kind === 'v2' && (
        <NativeSwitchAndPrices
          members={[
            { id: idA, currency: currencyA },
            { id: idB, currency: currencyB },
          ]}
          pair={pair}
          chainId={chainId}
        />
      )}
      {account && (
        <Row>
          <Button type="button" data-testid="enable-button" disabled={approvalState !== ApprovalState.NOT_APPROVED || signed} onClick={enable}>
            {enableText}
          </Button>
          <CommitButton
            data-testid="classic-remove-button"
            disabled={Boolean(error) || !(approved || signed) || (kind === 'v1' && (!router || !deadline || !chainId))}
            onClick={open}
          >
            {error ?? 'Remove'}
          </CommitButton>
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
              <p
                data-testid="classic-burned-lp"
                data-raw={amounts.liquidity.quotient.toString()}
              >{`${symbolA}/${symbolB} Burned ${amounts.liquidity.toSignificant(6)}`}</p>
              <Button type="button" data-testid="confirm-classic-remove" disabled={!(approved || signed)} onClick={remove}>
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

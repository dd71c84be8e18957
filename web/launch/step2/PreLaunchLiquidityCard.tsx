import { useRouter } from 'next/router'
import { useEffect, useMemo, useState } from 'react'
import { encodeFunctionData } from 'viem'
import { useWalletClient } from '../../frame/wallet/useWalletClient'
import { CurrencyAmount, Native, type Token } from '../../exchange'
import { useTokenBalance } from '../../frame/balances/hooks'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import type { ChainId } from '../../frame/chains/chainId'
import { getViemClients } from '../../frame/chains/clients'
import { useTransactionDeadline } from '../../frame/settings/useSettings'
import { ApprovalState } from '../../frame/transactions/approvalState'
import { calculateGasMargin } from '../../frame/transactions/gas'
import { useTransactionAdder } from '../../frame/transactions/hooks'
import { useApproveCallback } from '../../frame/transactions/useApproveCallback'
import { usePublicNodeWaitForTransaction } from '../../frame/transactions/usePublicNodeWaitForTransaction'
import { useToast } from '../../frame/ui/toast/ToastsProvider'
import { CommitButton } from '../../frame/wallet/CommitButton'
import { useActiveWalletState } from '../../frame/wallet/useActiveWalletState'
import { formatCurrencyAmount, formatPrice, pairFromReserves, transactionErrorToUserReadableMessage } from '../../shared/liquidity'
import { DepositPanel } from '../../shared/liquidity-forms/DepositPanel'
import { useClassicMintActionHandlers } from '../../shared/liquidity-forms/classicFormState'
import { MintField } from '../../shared/liquidity-forms/core/mintFormState'
import { classicAddSummary } from '../../shared/liquidity-forms/core/classicTexts'
import { isWalletRejection } from '../../shared/liquidity-forms/useClassicAddSubmit'
import { useDerivedMintInfo } from '../../shared/liquidity-forms/useDerivedMintInfo'
import { ADD_LIQUIDITY_ETH_ABI, seedLiquidityCall } from '../core/seedLiquidity'
import type { useTokenLauncherState } from '../state/useTokenLauncherState'
import { InfoBox, ErrorText, Row, Subtitle, Title } from '../ui/styles'
import { useLaunchRouter } from '../ui/useLaunchRouter'
import { SeedDialog, type SeedAttempt } from './SeedDialog'

type Launcher = ReturnType<typeof useTokenLauncherState>

const NO_ATTEMPT: SeedAttempt = { sending: false, confirmed: false }

/** Dots that keep moving while something waits on the chain. */
function Dots() {
  const [count, setCount] = useState(1)
  useEffect(() => {
    const timer = setInterval(() => setCount((c) => (c % 3) + 1), 400)
    return () => clearInterval(timer)
  }, [])
  return <span aria-hidden>{'.'.repeat(count)}</span>
}

/** The first liquidity of the launched token: native currency and the token in the classic pair, through the classic router. */
export function PreLaunchLiquidityCard({ token, launcher }: { token: Token; launcher: Launcher }) {
  const router = useRouter()
  const { chainId } = useActiveChainId()
  const { account } = useActiveWalletState()
  const { data: walletClient } = useWalletClient()
  const { toastError, toastSuccess } = useToast()
  const addTransaction = useTransactionAdder()
  const deadline = useTransactionDeadline()
  const { waitForTransaction } = usePublicNodeWaitForTransaction()
  const classicRouter = useLaunchRouter('v2')
  const native = useMemo(() => Native.onChain(chainId), [chainId])

  const info = useDerivedMintInfo(native, token, 'v2')
  const { onFieldAInput, onFieldBInput, onReset } = useClassicMintActionHandlers(info.noLiquidity)
  const { parsedAmountA, parsedAmountB, pair, noLiquidity, form, dependentField } = info
  const lpBalance = useTokenBalance(account, pair?.liquidityToken)
  const { approvalState, approveCallback } = useApproveCallback(parsedAmountB as never, classicRouter)

  const [attempt, setAttempt] = useState<SeedAttempt>(NO_ATTEMPT)
  const [dialogOpen, setDialogOpen] = useState(false)
  const [errorText, setErrorText] = useState('')
  const [confirmedHash, setConfirmedHash] = useState<`0x${string}`>()

  // The token's reserve becomes the basis of the limits; it is stored again as the pair is re-read.
  const tokenReserve = pair && pair.involvesToken(token) ? pair.reserveOf(token).toSignificant(6) : undefined
  const { updateState } = launcher
  useEffect(() => {
    if (confirmedHash && tokenReserve) updateState({ lpTokenAmount: tokenReserve, lpTxHash: confirmedHash })
  }, [confirmedHash, tokenReserve, updateState])

  // A first deposit mints sqrt(x·y) less the pair's locked minimum; the shared form leaves it open without a pair.
  const liquidityMinted = useMemo(() => {
    if (info.liquidityMinted || !noLiquidity || !parsedAmountA || !parsedAmountB) return info.liquidityMinted
    try {
      const empty = pairFromReserves(native.wrapped, token, [0n, 0n])
      return empty.getLiquidityMinted(CurrencyAmount.fromRawAmount(empty.liquidityToken, 0n), parsedAmountA.wrapped, parsedAmountB.wrapped)
    } catch {
      return undefined
    }
  }, [info.liquidityMinted, noLiquidity, parsedAmountA, parsedAmountB, native, token])

  const formattedAmounts = {
    A: dependentField === MintField.CURRENCY_A ? (noLiquidity ? form.otherTypedValue : (parsedAmountA?.toSignificant(6) ?? '')) : form.typedValue,
    B: dependentField === MintField.CURRENCY_B ? (noLiquidity ? form.otherTypedValue : (parsedAmountB?.toSignificant(6) ?? '')) : form.typedValue,
  }
  const formError = info.error ?? info.addError

  const reset = () => {
    setDialogOpen(false)
    setAttempt(NO_ATTEMPT)
    setConfirmedHash(undefined)
    onReset()
  }

  const seed = async () => {
    if (!parsedAmountA || !parsedAmountB || !account || !walletClient || !classicRouter || !deadline) return
    setAttempt({ sending: true, confirmed: false })
    setErrorText('')
    let hash: `0x${string}`
    try {
      const call = seedLiquidityCall(parsedAmountA, parsedAmountB, { recipient: account, deadline })
      const data = encodeFunctionData({ abi: ADD_LIQUIDITY_ETH_ABI, functionName: call.functionName, args: call.args })
      const gas = await getViemClients(chainId as ChainId).estimateGas({ account, to: classicRouter, data, value: call.value })
      hash = await walletClient.sendTransaction({ account, to: classicRouter, data, value: call.value, gas: calculateGasMargin(gas), chain: undefined })
    } catch (error) {
      if (isWalletRejection(error)) return setAttempt(NO_ATTEMPT)
      console.error('Seeding liquidity failed:', error)
      const readable = transactionErrorToUserReadableMessage(error)
      toastError('Transaction Failed', readable)
      setErrorText(`Failed: ${readable}`)
      return setAttempt({ sending: false, confirmed: false, error: readable })
    }
    setAttempt({ sending: false, confirmed: false, hash })
    addTransaction({ hash }, { ...classicAddSummary(parsedAmountA, parsedAmountB), type: 'add-liquidity' })
    try {
      const receipt = await waitForTransaction({ hash })
      if (receipt.status !== 1) throw new Error(`Transaction ${hash} reverted`)
    } catch (error) {
      console.error('Seeding confirmation failed:', error)
      toastError('Confirmation Error', 'Transaction was sent but confirmation failed')
      return
    }
    const summary = `Successfully added ${parsedAmountA.toSignificant(6)} ${native.symbol} + ${parsedAmountB.toSignificant(6)} ${token.symbol}`
    toastSuccess('Liquidity Confirmed', summary)
    setAttempt({ sending: false, confirmed: true, hash })
    setConfirmedHash(hash)
  }

  const continueFromPosition = () => {
    if (tokenReserve) updateState({ lpTokenAmount: tokenReserve, lpTxHash: '' })
    void router.push('/launch/step3')
  }

  const sending = attempt.sending || Boolean(attempt.hash && !attempt.confirmed && !attempt.error)
  const approvalPending = approvalState === ApprovalState.PENDING
  const needsApproval = approvalState === ApprovalState.NOT_APPROVED || approvalPending
  const disabled = !parsedAmountA || !parsedAmountB || Boolean(formError) || approvalPending || sending

  return (
    <>
      <Title>Pre-Launch LP Seeding</Title>
      <Subtitle>Add initial liquidity to seed the pool before public launch</Subtitle>
      {lpBalance && lpBalance.quotient > 0n && (
        <InfoBox id="current-position">
          <strong>Your Current Position</strong>
          <span>
            LP Tokens: <span id="current-lp-balance">{formatCurrencyAmount(lpBalance, 6)}</span>
          </span>
          <span>Add more liquidity below or proceed to set launch limits</span>
          <button type="button" id="position-continue-to-step3" onClick={continueFromPosition}>
            Continue to Step 3 →
          </button>
        </InfoBox>
      )}
      {(errorText || (formattedAmounts.A && formattedAmounts.B && formError)) && <ErrorText id="seed-error">{errorText || formError}</ErrorText>}
      <DepositPanel id="pre-launch-lp-pls" value={formattedAmounts.A} onUserInput={onFieldAInput} currency={native} showUSD={false} />
      <DepositPanel id="pre-launch-lp-token" value={formattedAmounts.B} onUserInput={onFieldBInput} currency={token} showUSD={false} />
      {!noLiquidity && info.price && (
        <Row id="pair-prices">
          <span>{`${formatPrice(info.price, 6)} ${token.symbol} per ${native.symbol}`}</span>
          <span>{`${formatPrice(info.price.invert(), 6)} ${native.symbol} per ${token.symbol}`}</span>
        </Row>
      )}
      {noLiquidity ? (
        <InfoBox>
          <strong>First Liquidity Provider:</strong>
          <span>• You are setting the initial price for this trading pair</span>
          <span>• The ratio you deposit will determine the starting price</span>
          <span>• You will receive LP tokens representing your share</span>
        </InfoBox>
      ) : (
        <InfoBox>
          <strong>Important:</strong>
          <span>• Amounts auto-adjust to match current pool ratio</span>
          <span>• 3% slippage buffer applied for safety</span>
          <span>• LP tokens will be minted to your wallet</span>
        </InfoBox>
      )}
      {needsApproval ? (
        <CommitButton id="seed-liquidity-button" disabled={disabled} onClick={() => void approveCallback().catch(() => undefined)}>
          {approvalPending ? (
            <>
              Approving
              <Dots />
            </>
          ) : (
            'Approve Token'
          )}
        </CommitButton>
      ) : (
        <CommitButton id="seed-liquidity-button" disabled={disabled} onClick={() => setDialogOpen(true)}>
          {sending ? (
            <>
              Seeding LP
              <Dots />
            </>
          ) : (
            'Seed Liquidity'
          )}
        </CommitButton>
      )}
      <SeedDialog
        isOpen={dialogOpen}
        onDismiss={() => {
          setDialogOpen(false)
          if (attempt.error) setAttempt(NO_ATTEMPT)
        }}
        attempt={attempt}
        noLiquidity={noLiquidity}
        amountA={parsedAmountA}
        amountB={parsedAmountB}
        price={info.price}
        liquidityMinted={liquidityMinted}
        lpBalance={lpBalance}
        chainId={chainId}
        onSeed={seed}
        onContinue={() => {
          reset()
          void router.push('/launch/step3')
        }}
        onAddMore={reset}
      />
    </>
  )
}

import { useEffect, useState } from 'react'
import styled from 'styled-components'
import type { Currency } from '../../exchange'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import { useUserSlippageTolerance } from '../../frame/settings/useUserSlice'
import { ApprovalState } from '../../frame/transactions/approvalState'
import { useApproveCallback } from '../../frame/transactions/useApproveCallback'
import { CommitButton } from '../../frame/wallet/CommitButton'
import { useConnectModal } from '../../frame/wallet/ConnectModal'
import { useActiveWalletState } from '../../frame/wallet/useActiveWalletState'
import { PoolState } from '../liquidity'
import { DepositPanel } from './DepositPanel'
import { useClassicMintActionHandlers } from './classicFormState'
import { ConfirmAddLiquidityModal } from './ConfirmAddLiquidityModal'
import { classicSlippageBps, type ClassicKind } from './core/classicLiquidity'
import { MintField } from './core/mintFormState'
import { poolShareText, supplyingText } from './core/classicTexts'
import { isWalletRejection, useClassicAddSubmit, classicRouterAddress } from './useClassicAddSubmit'
import { useDerivedMintInfo } from './useDerivedMintInfo'

export const FormColumn = styled.div`
  display: flex;
  flex-direction: column;
  gap: 12px;
`
const PriceBar = styled.div`
  display: grid;
  grid-template-columns: repeat(3, 1fr);
  gap: 8px;
  text-align: center;
  font-size: 14px;
`

function EnableButton({ id, state, symbol, onClick }: { id: string; state: ApprovalState; symbol?: string; onClick: () => void }) {
  const pending = state === ApprovalState.PENDING
  return (
    <CommitButton id={id} disabled={pending} onClick={onClick}>
      {pending ? `Enabling ${symbol ?? 'Unknown'}…` : `Enable ${symbol ?? 'Unknown'}`}
    </CommitButton>
  )
}

/**
 * The classic deposit form of one kind: two amounts (the second follows the pair's price
 * unless the deposit creates the pair), the price bar and share, approvals and the confirmation.
 * The add pages and the launch wizard embed it; `onAdded` receives the sent transaction.
 */
export function ClassicAddForm({
  kind,
  currencyA,
  currencyB,
  onCurrencySelectA,
  onCurrencySelectB,
  onAdded,
}: {
  kind: ClassicKind
  currencyA?: Currency
  currencyB?: Currency
  onCurrencySelectA?: (currency: Currency) => void
  onCurrencySelectB?: (currency: Currency) => void
  onAdded?: (hash: `0x${string}`) => void
}) {
  const { chainId } = useActiveChainId()
  const { account } = useActiveWalletState()
  const info = useDerivedMintInfo(currencyA, currencyB, kind)
  const { noLiquidity, parsedAmountA, parsedAmountB, price, pairState, error, addError, dependentField, form } = info
  const { onFieldAInput, onFieldBInput } = useClassicMintActionHandlers(noLiquidity)
  const [slippage] = useUserSlippageTolerance()
  const router = classicRouterAddress(kind, chainId)
  const { approvalState: approvalA, approveCallback: approveA } = useApproveCallback(parsedAmountA as never, router)
  const { approvalState: approvalB, approveCallback: approveB } = useApproveCallback(parsedAmountB as never, router)
  const { attempt, setAttempt, submit, deadline } = useClassicAddSubmit({
    kind,
    amountA: parsedAmountA,
    amountB: parsedAmountB,
    noLiquidity,
    pair: info.pair,
    onAdded,
  })
  const [confirmOpen, setConfirmOpen] = useState(false)
  const { open: openConnect } = useConnectModal('Connect')
  const suffix = kind === 'v1' ? '-v1' : ''

  const formattedA = dependentField === MintField.CURRENCY_A ? (noLiquidity ? form.otherTypedValue : (parsedAmountA?.toSignificant(6) ?? '')) : form.typedValue
  const formattedB = dependentField === MintField.CURRENCY_B ? (noLiquidity ? form.otherTypedValue : (parsedAmountB?.toSignificant(6) ?? '')) : form.typedValue

  const needsApproval = (state: ApprovalState) => state === ApprovalState.NOT_APPROVED || state === ApprovalState.PENDING
  const valid = !error && !addError
  const ready =
    valid && approvalA === ApprovalState.APPROVED && approvalB === ApprovalState.APPROVED && (kind === 'v2' || Boolean(deadline && chainId && router))
  const approve = (callback: () => Promise<unknown>) => () =>
    callback().catch((e) => {
      if (!isWalletRejection(e)) console.error(e)
    })
  const onDismiss = () => {
    setConfirmOpen(false)
    if (attempt.txHash) onFieldAInput('')
    setAttempt({ attemptingTxn: false })
  }

  return (
    <FormColumn id={`classic-add-form${suffix}`}>
      <DepositPanel
        id={`add-liquidity-input-tokena${suffix}`}
        value={formattedA}
        onUserInput={onFieldAInput}
        currency={currencyA}
        otherCurrency={currencyB}
        onCurrencySelect={onCurrencySelectA}
      />
      <div style={{ textAlign: 'center' }}>↓</div>
      <DepositPanel
        id={`add-liquidity-input-tokenb${suffix}`}
        value={formattedB}
        onUserInput={onFieldBInput}
        currency={currencyB}
        otherCurrency={currencyA}
        onCurrencySelect={onCurrencySelectB}
      />
      {noLiquidity && currencyA && currencyB && pairState !== PoolState.INVALID ? (
        <div id="first-deposit-note">You are the first liquidity provider. The ratio of tokens you add will set the price of this pair.</div>
      ) : null}
      {currencyA && currencyB && pairState !== PoolState.INVALID ? (
        <PriceBar id="classic-price-bar">
          <div>
            <div className="price-b-per-a">{price ? price.toSignificant(6) : '-'}</div>
            <div>{`${currencyB.symbol} per ${currencyA.symbol}`}</div>
          </div>
          <div>
            <div className="price-a-per-b">{price && price.numerator !== 0n ? price.invert().toSignificant(6) : '-'}</div>
            <div>{`${currencyA.symbol} per ${currencyB.symbol}`}</div>
          </div>
          <div>
            <div className="pool-share">{poolShareText(noLiquidity, price, info.poolTokenPercentage)}%</div>
            <div>Share in Trading Pair</div>
          </div>
        </PriceBar>
      ) : null}
      {!account ? (
        <button type="button" id="connect-wallet-add" disabled={kind === 'v1'} onClick={openConnect}>
          Connect Wallet
        </button>
      ) : (
        <>
          {!error && needsApproval(approvalA) ? (
            <EnableButton id={`enable-a${suffix}`} state={approvalA} symbol={currencyA?.symbol} onClick={approve(approveA)} />
          ) : null}
          {!error && needsApproval(approvalB) ? (
            <EnableButton id={`enable-b${suffix}`} state={approvalB} symbol={currencyB?.symbol} onClick={approve(approveB)} />
          ) : null}
          <CommitButton
            id={`add-liquidity-supply${suffix}`}
            data-invalid={Boolean(error || addError)}
            disabled={!ready}
            onClick={() => {
              setAttempt({ attemptingTxn: false })
              setConfirmOpen(true)
            }}
          >
            {error ?? addError ?? 'Supply'}
          </CommitButton>
        </>
      )}
      <ConfirmAddLiquidityModal
        isOpen={confirmOpen}
        onDismiss={onDismiss}
        attemptingTxn={attempt.attemptingTxn}
        hash={attempt.txHash}
        pendingText={supplyingText(parsedAmountA, parsedAmountB)}
        price={price}
        currencyA={currencyA}
        currencyB={currencyB}
        noLiquidity={noLiquidity}
        allowedSlippage={classicSlippageBps(kind, slippage, noLiquidity)}
        parsedAmountA={parsedAmountA}
        parsedAmountB={parsedAmountB}
        liquidityErrorMessage={attempt.liquidityErrorMessage}
        onAdd={() => void submit()}
        poolTokenPercentage={info.poolTokenPercentage}
        liquidityMinted={info.liquidityMinted}
        chainId={chainId}
      />
    </FormColumn>
  )
}

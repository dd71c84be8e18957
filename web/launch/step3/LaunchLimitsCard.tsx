import Link from 'next/link'
import { useRouter } from 'next/router'
import { useState } from 'react'
import { isUserRejected } from '../../frame/transactions/errors'
import { useToast } from '../../frame/ui/toast/ToastsProvider'
import { CommitButton } from '../../frame/wallet/CommitButton'
import { transactionErrorToUserReadableMessage } from '../../shared/liquidity'
import { limitSummaryText, prepareLaunchLimits } from '../core/launchLimits'
import { useTokenLauncherState } from '../state/useTokenLauncherState'
import { NoContractAddress } from '../ui/NoContractAddress'
import { Badge, Card, Field, InfoBox, Mono, Note, Subtitle, Title } from '../ui/styles'
import { TransactionBox } from '../ui/TransactionBox'
import { useLaunchTokenWrite } from '../ui/useLaunchTokenWrite'

/** `/launch/step3`: caps per transfer and for the whole launch phase, as shares of a token amount (the seeded reserve by default). */
export function LaunchLimitsCard() {
  const { state, loaded, setStep } = useTokenLauncherState()
  const router = useRouter()
  const { toastError, toastSuccess } = useToast()
  const { canSend, send } = useLaunchTokenWrite(state.contractAddress)
  // Until the user types, the basis is the pool balance stored in step 2, shown from the first render on.
  const [typedSupply, setSupply] = useState<string>()
  const supply = typedSupply ?? state.lpTokenAmount
  const [maxTx, setMaxTx] = useState('1')
  const [cap, setCap] = useState('5')
  const [busy, setBusy] = useState(false)
  const [tx, setTx] = useState<{ hash: string; confirmed: boolean }>()

  if (!loaded) return null
  if (!state.contractAddress) return <NoContractAddress hint="Please complete Step 1 and Step 2 first" />

  const submit = async () => {
    if (!supply.trim() || !maxTx.trim() || !cap.trim()) return toastError('Error', 'Please fill in all fields')
    if (!canSend) return toastError('Error', 'Please connect your wallet')
    const prepared = prepareLaunchLimits(maxTx, cap, supply)
    if ('error' in prepared) return toastError('Error', prepared.error)
    const { maxTxPercent, launchCapPercent, lpTokens } = prepared.call
    setBusy(true)
    try {
      await send('setLaunchLimits', [maxTxPercent, launchCapPercent, lpTokens], (hash) => setTx({ hash, confirmed: false }))
      setTx((t) => t && { ...t, confirmed: true })
      toastSuccess('Launch Limits Set!', `Max Tx: ${maxTx}% | Launch Cap: ${cap}%`)
      setTimeout(() => {
        setStep('step4')
        void router.push('/launch/step4')
      }, 500)
    } catch (error) {
      console.error('Setting launch limits failed:', error)
      if (!isUserRejected(error)) toastError('Transaction Failed', transactionErrorToUserReadableMessage(error))
    } finally {
      setBusy(false)
    }
  }

  return (
    <>
      <Link href="/launch/step2">← Back to Step 2</Link>
      <Card id="launch-limits-card">
        <Badge>Step 3 of 5</Badge>
        <Title>Set Launch Limits</Title>
        <Subtitle>Configure safety caps to prevent pump &amp; dump attacks</Subtitle>
        <span>
          Token Address: <Mono>{state.contractAddress}</Mono>
        </span>
        {state.lpTokenAmount && (
          <InfoBox id="lp-pool-balance">
            <strong>Your LP Pool Balance</strong>
            <span>{state.lpTokenAmount} tokens</span>
            <Note>This is the actual token amount in your LP pool from step 2</Note>
          </InfoBox>
        )}
        <InfoBox>
          <strong>How This Works</strong>
          <span>The token supply input below determines your launch limits:</span>
          <span>
            <b>Max Tx</b> = (token supply × max tx %) / 100
          </span>
          <span>
            <b>Launch Cap</b> = (token supply × launch cap %) / 100
          </span>
          <span>{'\u{1F4A1}'} You can adjust the token supply to change these limits. Using a lower number = tighter restrictions.</span>
        </InfoBox>
        <Field>
          Token Supply for Calculations
          <input id="limits-supply" type="number" step="0.01" placeholder="e.g., 1000000" value={supply} onChange={(e) => setSupply(e.target.value)} />
          <Note>Adjust this to fine-tune your max tx and launch cap limits</Note>
        </Field>
        <Field>
          Max Tx % of Token Supply
          <input id="limits-max-tx" type="number" step="0.1" min="0" placeholder="e.g., 1" value={maxTx} onChange={(e) => setMaxTx(e.target.value)} />
          <Note>Maximum tokens per transaction (1–5% recommended)</Note>
        </Field>
        <Field>
          Launch Volume Cap % of Token Supply
          <input id="limits-cap" type="number" step="0.1" min="0" placeholder="e.g., 5" value={cap} onChange={(e) => setCap(e.target.value)} />
          <Note>Max cumulative volume during launch phase (5–10% recommended)</Note>
        </Field>
        <InfoBox>
          <strong>Limit Summary</strong>
          <span>
            Max Tx: <span id="summary-max-tx">{limitSummaryText(supply, maxTx)}</span>
          </span>
          <span>
            Launch Cap: <span id="summary-cap">{limitSummaryText(supply, cap)}</span>
          </span>
        </InfoBox>
        <InfoBox>
          <strong>Important:</strong>
          <span>• Higher percentages = more risk of rug pull</span>
          <span>• Lower percentages = slower price discovery</span>
          <span>• Limits enforced during entire launch phase</span>
        </InfoBox>
        {tx && <TransactionBox hash={tx.hash} confirmed={tx.confirmed} />}
        <CommitButton id="set-launch-limits" disabled={busy || !supply || !maxTx || !cap} onClick={submit}>
          {busy ? 'Setting Limits...' : 'Set Launch Limits'}
        </CommitButton>
        <button
          type="button"
          id="skip-to-step4"
          onClick={() => {
            void router.push('/launch/step4')
          }}
        >
          Skip to Step 4 →
        </button>
        <InfoBox>
          <strong>Next: Start Launch Phase</strong>
          <span>After limits are set, you can activate the launch phase.</span>
        </InfoBox>
      </Card>
    </>
  )
}

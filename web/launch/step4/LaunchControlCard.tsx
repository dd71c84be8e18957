import Link from 'next/link'
import { useRouter } from 'next/router'
import { useState } from 'react'
import { isUserRejected } from '../../frame/transactions/errors'
import { ModalV2 } from '../../frame/ui/modal/ModalV2'
import { Modal_Modal } from '../../frame/ui/modal/Modal'
import { useToast } from '../../frame/ui/toast/ToastsProvider'
import { CommitButton } from '../../frame/wallet/CommitButton'
import { transactionErrorToUserReadableMessage } from '../../shared/liquidity'
import { useTokenLauncherState } from '../state/useTokenLauncherState'
import { NoContractAddress } from '../ui/NoContractAddress'
import { Badge, Card, DialogBody, InfoBox, Mono, Row, Subtitle, Title } from '../ui/styles'
import { TransactionBox } from '../ui/TransactionBox'
import { useLaunchTokenWrite, type OwnerFunction } from '../ui/useLaunchTokenWrite'

type Action = 'start' | 'end' | 'renounce'

const ACTIONS: Record<Action, { functionName: OwnerFunction; toast: [string, string]; clearsState: boolean }> = {
  start: { functionName: 'startLaunchPhase', toast: ['Launch Phase Started!', 'Trading is now active with limits'], clearsState: false },
  end: { functionName: 'endLaunchPhase', toast: ['Launch Phase Ended!', 'Trading is now unrestricted'], clearsState: true },
  renounce: { functionName: 'renounceOwnership', toast: ['Ownership Renounced!', 'Contract is now fully decentralized'], clearsState: true },
}

/** `/launch/step4`: open and close the launch phase, and optionally give up ownership. */
export function LaunchControlCard() {
  const { state, loaded, clearState } = useTokenLauncherState()
  const router = useRouter()
  const { toastError, toastSuccess } = useToast()
  const { canSend, send } = useLaunchTokenWrite(state.contractAddress)
  const [running, setRunning] = useState<Action>()
  const [tx, setTx] = useState<{ hash: string; confirmed: boolean }>()
  const [warningOpen, setWarningOpen] = useState(false)

  if (!loaded) return null
  if (!state.contractAddress) return <NoContractAddress hint="Please complete previous steps first" />

  const run = async (action: Action) => {
    if (!canSend) return toastError('Error', 'Please connect your wallet')
    const { functionName, toast, clearsState } = ACTIONS[action]
    setRunning(action)
    try {
      await send(functionName, [], (hash) => setTx({ hash, confirmed: false }))
      setTx((t) => t && { ...t, confirmed: true })
      toastSuccess(...toast)
      if (action === 'renounce') setWarningOpen(false)
      if (clearsState) {
        setTimeout(() => {
          clearState()
          void router.push('/launch')
        }, 500)
      }
    } catch (error) {
      console.error(`${functionName} failed:`, error)
      if (!isUserRejected(error)) toastError('Transaction Failed', transactionErrorToUserReadableMessage(error))
    } finally {
      setRunning(undefined)
    }
  }

  const busy = running !== undefined
  return (
    <>
      <Link href="/launch/step3">← Back to Step 3</Link>
      <Card id="launch-control-card">
        <Badge>Step 4 of 5</Badge>
        <Title>Launch Control</Title>
        <Subtitle>Manage trading phases and ownership</Subtitle>
        <span>
          Token Contract: <Mono>{state.contractAddress}</Mono>
        </span>
        {tx && <TransactionBox hash={tx.hash} confirmed={tx.confirmed} />}
        <InfoBox>
          <strong>1. Start Launch Phase</strong>
          <span>Activates trading with max tx and volume limits. Users can begin buying/selling.</span>
          <CommitButton id="start-launch-phase" disabled={busy} onClick={() => run('start')}>
            {running === 'start' ? 'Starting...' : 'Start Launch Phase'}
          </CommitButton>
        </InfoBox>
        <InfoBox>
          <strong>2. End Launch Phase</strong>
          <span>Removes trading restrictions. Normal swaps enabled. Do this after launch volume cap is hit.</span>
          <CommitButton id="end-launch-phase" disabled={busy} onClick={() => run('end')}>
            {running === 'end' ? 'Ending...' : 'End Launch Phase'}
          </CommitButton>
        </InfoBox>
        <InfoBox>
          <strong>3. Renounce Ownership (Optional)</strong>
          <span>Permanently removes admin control. Cannot be undone. Only do this after launch is complete.</span>
          <CommitButton id="renounce-ownership" disabled={busy} onClick={() => setWarningOpen(true)}>
            Renounce Ownership
          </CommitButton>
        </InfoBox>
      </Card>
      <ModalV2 isOpen={warningOpen} onDismiss={() => !busy && setWarningOpen(false)}>
        <Modal_Modal title="Final Warning">
          <DialogBody>
            <p>This will permanently transfer ownership to address(0).</p>
            <span>• You cannot recover ownership</span>
            <span>• No more admin functions</span>
            <span>• Contract becomes fully decentralized</span>
            <Row>
              <button type="button" disabled={busy} onClick={() => setWarningOpen(false)}>
                Cancel
              </button>
              <CommitButton id="confirm-renounce" disabled={busy} onClick={() => run('renounce')}>
                {running === 'renounce' ? 'Renouncing...' : 'Confirm Renounce'}
              </CommitButton>
            </Row>
          </DialogBody>
        </Modal_Modal>
      </ModalV2>
    </>
  )
}

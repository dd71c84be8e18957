import { useState } from 'react'
import { pulsechain } from '../../frame/chains/chain'
import { LAUNCH_TOKEN_SOURCE } from '../contract/generated/launchToken'
import { verifyContractOnScanner } from '../core/verifyContract'
import { InfoBox, Note } from '../ui/styles'

type Status = 'idle' | 'success' | 'failed' | 'error'

/**
 * Submits the shipped source for exact-match verification. `constructorArgs`
 * (hex without "0x") are those of the deployment, so the explorer can match
 * the creation transaction byte for byte.
 */
export function VerificationPanel({
  contractAddress,
  constructorArgs,
  onMessage,
}: {
  contractAddress: string | null
  constructorArgs: () => string
  onMessage: (message: string) => void
}) {
  const [status, setStatus] = useState<Status>('idle')
  const [errorText, setErrorText] = useState('')
  const [busy, setBusy] = useState(false)

  const verify = async () => {
    if (!contractAddress) {
      onMessage('No contract address available for verification')
      return
    }
    setBusy(true)
    try {
      const ok = await verifyContractOnScanner(pulsechain.blockExplorers.default.apiUrl, contractAddress, LAUNCH_TOKEN_SOURCE, constructorArgs())
      setStatus(ok ? 'success' : 'failed')
      onMessage(
        ok
          ? 'Contract verification submitted! Check PulseChain Scanner in 1-2 minutes for exact match.'
          : 'Verification submission failed. Check console for debugging info.',
      )
    } catch (error) {
      setStatus('error')
      setErrorText(`Verification error: ${(error instanceof Error && error.message) || 'Unknown error'}`)
    } finally {
      setBusy(false)
    }
  }

  return (
    <InfoBox id="verification-panel">
      <strong>Contract Verification (Exact Match)</strong>
      {status === 'idle' && <Note>Submit for exact match verification with encoded constructor args. Shows &quot;Full Match&quot; on scanner.</Note>}
      {status === 'success' && <span id="verification-result">Verification submitted! Will show &quot;Full Match&quot; on PulseChain Scanner.</span>}
      {status === 'failed' && <span id="verification-result">Verification failed. Check console for details.</span>}
      {status === 'error' && <span id="verification-result">{errorText}</span>}
      {status !== 'success' && (
        <button type="button" id="verify-contract-button" disabled={busy} onClick={verify}>
          {busy ? 'Verifying...' : status === 'idle' ? 'Verify Exact Match' : 'Retry Verification'}
        </button>
      )}
    </InfoBox>
  )
}

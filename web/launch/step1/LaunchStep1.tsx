import { useRouter } from 'next/router'
import { useState } from 'react'
import { ModalV2 } from '../../frame/ui/modal/ModalV2'
import { Modal_Modal } from '../../frame/ui/modal/Modal'
import { isLaunchStep } from '../core/launcherState'
import { useTokenLauncherState } from '../state/useTokenLauncherState'
import { ContractAddressDialog } from '../ui/ContractAddressDialog'
import { Card, DialogBody, Mono, Row, Subtitle } from '../ui/styles'
import { DeployTokenCard } from './DeployTokenCard'

/** `/launch/step1`: offer to resume a stored launch, deploy a new token, or skip with an existing one. */
export function LaunchStep1() {
  const launcher = useTokenLauncherState()
  const { state, found, loaded, clearState, skipToStep } = launcher
  const router = useRouter()
  const [resumeClosed, setResumeClosed] = useState(false)
  // Offered in the same render that shows the loaded state, about the launch found when the page opened.
  const resumeOpen = Boolean(found?.contractAddress) && !resumeClosed
  const setResumeOpen = (open: boolean) => setResumeClosed(!open)
  const [existingOpen, setExistingOpen] = useState(false)
  // A new card (fields read afresh) after the state has been cleared.
  const [generation, setGeneration] = useState(0)

  const resume = () => {
    setResumeOpen(false)
    void router.push(`/launch/${isLaunchStep(state.currentStep) ? state.currentStep : 'step2'}`)
  }
  const startOver = () => {
    clearState()
    setResumeOpen(false)
    setGeneration((n) => n + 1)
  }

  return (
    <>
      <DeployTokenCard key={`${loaded}-${generation}`} launcher={launcher} />
      <Card>
        <strong>Already deployed?</strong>
        <Subtitle>If you already have a deployed token, you can skip this step</Subtitle>
        <button type="button" id="use-existing-contract" onClick={() => setExistingOpen(true)}>
          Use Existing Contract
        </button>
      </Card>
      <ModalV2 isOpen={existingOpen} onDismiss={() => setExistingOpen(false)}>
        <ContractAddressDialog
          title="Already Have a Contract?"
          description="Enter your deployed token contract address to skip to Step 2"
          confirmText="Continue to Step 2"
          onConfirm={(address) => {
            skipToStep('step2', address)
            void router.push('/launch/step2')
          }}
        />
      </ModalV2>
      <ModalV2 isOpen={resumeOpen} onDismiss={() => setResumeOpen(false)}>
        <Modal_Modal title="Resume Deployment">
          <DialogBody id="resume-dialog">
            <p>You have an ongoing deployment. Would you like to continue?</p>
            <strong>Token Details:</strong>
            {state.tokenName && <span>Name: {state.tokenName}</span>}
            {state.tokenSymbol && <span>Symbol: {state.tokenSymbol}</span>}
            <span>
              Contract: <Mono>{state.contractAddress}</Mono>
            </span>
            <span>Last step: {state.currentStep}</span>
            <Row>
              <button type="button" onClick={resume}>
                Continue
              </button>
              <button type="button" onClick={startOver}>
                Start Over
              </button>
              <button type="button" onClick={() => setResumeOpen(false)}>
                Dismiss
              </button>
            </Row>
          </DialogBody>
        </Modal_Modal>
      </ModalV2>
    </>
  )
}

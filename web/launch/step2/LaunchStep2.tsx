import Link from 'next/link'
import { useState } from 'react'
import { Tokens_useToken } from '../../frame/tokens/hooks'
import { ModalV2 } from '../../frame/ui/modal/ModalV2'
import type { LaunchRouter } from '../core/launcherState'
import { useTokenLauncherState } from '../state/useTokenLauncherState'
import { ContractAddressDialog } from '../ui/ContractAddressDialog'
import { NoContractAddress } from '../ui/NoContractAddress'
import { Card, Mono, Row, Subtitle } from '../ui/styles'
import { ConcentratedSeeding } from './ConcentratedSeeding'
import { PreLaunchLiquidityCard } from './PreLaunchLiquidityCard'
import { useWhitelistedRouterChoice } from './useWhitelistedRouterChoice'

/** `/launch/step2`: the first liquidity of the token, in the classic pair or a 1 % concentrated pool. */
export function LaunchStep2() {
  const launcher = useTokenLauncherState()
  const { state, loaded, skipToStep, updateState } = launcher
  const [dialogOpen, setDialogOpen] = useState(false)
  const [usingExisting, setUsingExisting] = useState(false)
  const [chosen, setChosen] = useState<LaunchRouter>()
  const suggested = useWhitelistedRouterChoice(state.contractAddress, state.selectedRouter)
  const token = Tokens_useToken(state.contractAddress)
  const version = chosen ?? suggested

  const addressDialog = (
    <ModalV2 isOpen={dialogOpen} onDismiss={() => setDialogOpen(false)}>
      <ContractAddressDialog
        title="Enter Contract Address"
        description="Enter your deployed token contract address"
        confirmText="Continue"
        onConfirm={(address) => {
          skipToStep('step2', address)
          setDialogOpen(false)
        }}
      />
    </ModalV2>
  )
  if (!loaded) return null

  const toggleExisting = () => {
    if (usingExisting) return setUsingExisting(false)
    setUsingExisting(true)
    updateState({ contractAddress: null })
    setDialogOpen(true)
  }
  const existingBar = (
    <Card>
      <strong>Already deployed?</strong>
      <Subtitle>If you already have a deployed token, you can skip this step</Subtitle>
      <button type="button" id="toggle-existing-contract" onClick={toggleExisting}>
        {usingExisting ? 'Using Existing' : 'Use Existing Contract'}
      </button>
    </Card>
  )

  if (!state.contractAddress) {
    return (
      <>
        <NoContractAddress hint="Please deploy a token on Step 1 or enter an existing contract address">
          <Row>
            <Link href="/launch/step1">Back to Step 1</Link>
            <button type="button" id="enter-contract-address" onClick={() => setDialogOpen(true)}>
              Enter Address
            </button>
          </Row>
        </NoContractAddress>
        {addressDialog}
      </>
    )
  }

  return (
    <>
      <Link href="/launch/step1">← Back to Step 1</Link>
      {existingBar}
      <Card id="launch-step2">
        <span>
          Token: <Mono>{state.contractAddress}</Mono>
        </span>
        <strong>Liquidity Version</strong>
        <Row>
          <button type="button" id="liquidity-version-v2" aria-pressed={version === 'v2'} onClick={() => setChosen('v2')}>
            V2
          </button>
          <button type="button" id="liquidity-version-v3" aria-pressed={version === 'v3'} onClick={() => setChosen('v3')}>
            V3
          </button>
        </Row>
        {!token ? (
          <span>{version === 'v2' ? 'Loading currencies' : 'Loading token...'}</span>
        ) : version === 'v2' ? (
          <PreLaunchLiquidityCard token={token} launcher={launcher} />
        ) : (
          <ConcentratedSeeding token={token} setStep={launcher.setStep} />
        )}
      </Card>
      {addressDialog}
    </>
  )
}

import { useRouter } from 'next/router'
import { useEffect, useState } from 'react'
import { formatUnits } from 'viem'
import { useAccount } from 'wagmi'
import { useWalletClient } from '../../frame/wallet/useWalletClient'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import type { ChainId } from '../../frame/chains/chainId'
import { getViemClients } from '../../frame/chains/clients'
import { missingContractMessage } from '../../frame/chains/contracts'
import { getBlockExploreLink } from '../../frame/chains/explorer'
import { ModalV2 } from '../../frame/ui/modal/ModalV2'
import { Modal_Modal } from '../../frame/ui/modal/Modal'
import { CommitButton } from '../../frame/wallet/CommitButton'
import { useConnectModal } from '../../frame/wallet/ConnectModal'
import { encodeLaunchTokenArgs } from '../core/constructorArgs'
import { deployFormError, deploymentFailureText, MAX_NAME_LENGTH, MAX_SYMBOL_LENGTH } from '../core/deployForm'
import { deployLaunchToken } from '../core/deployLaunchToken'
import type { LaunchRouter } from '../core/launcherState'
import { shortenText } from '../core/shortenText'
import { formatReadableToWei, formatSupplyPreview, validateTokenSupply } from '../core/supply'
import type { useTokenLauncherState } from '../state/useTokenLauncherState'
import { launchRouterAddress } from '../ui/useLaunchRouter'
import { Card, DialogBody, ErrorText, Field, InfoBox, Mono, Note, Row, Subtitle, Title } from '../ui/styles'
import { VerificationPanel } from './VerificationPanel'

type Address = `0x${string}`
type Launcher = ReturnType<typeof useTokenLauncherState>

/** Step 1's card: the token's fields, the deployment from the wallet and the verification of its source. */
export function DeployTokenCard({ launcher }: { launcher: Launcher }) {
  const { state, loaded, updateState, setStep } = launcher
  const router = useRouter()
  const { address: account, isConnected } = useAccount()
  const { data: walletClient } = useWalletClient()
  const { chainId } = useActiveChainId()
  const { open: openConnect } = useConnectModal('Connect')

  const [name, setName] = useState('')
  const [symbol, setSymbol] = useState('')
  const [supply, setSupply] = useState('')
  const [owner, setOwner] = useState('')
  const [routerChoice, setRouterChoice] = useState<LaunchRouter>('v2')
  const [deploying, setDeploying] = useState(false)
  const [txHash, setTxHash] = useState('')
  const [deployedAddress, setDeployedAddress] = useState<Address | null>(null)
  const [message, setMessage] = useState('')
  const [deployedDialogOpen, setDeployedDialogOpen] = useState(false)

  // A deployment stored by an earlier visit comes back into the card, so it can be verified and continued.
  useEffect(() => {
    if (!loaded || !state.deploymentTxHash || !state.contractAddress) return
    setName(state.tokenName)
    setSymbol(state.tokenSymbol)
    setSupply(/^\d+$/.test(state.totalSupply) ? formatUnits(BigInt(state.totalSupply), 18) : '')
    setOwner(state.initialOwner ?? '')
    setRouterChoice(state.selectedRouter)
    setTxHash(state.deploymentTxHash)
    setDeployedAddress(state.contractAddress)
    // only the state read when the page opened
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [loaded])

  const supplyError = supply === '' ? undefined : validateTokenSupply(supply)
  const deployed = deployedAddress !== null
  const canDeploy = Boolean(name && symbol && supply && owner && !supplyError && isConnected)

  const deploy = async () => {
    setMessage('')
    const problem = deployFormError({ name, symbol, supply, owner }, { hasAccount: Boolean(account), hasWalletClient: Boolean(walletClient) })
    if (problem) return setMessage(problem)
    const whitelisted = launchRouterAddress(routerChoice, chainId)
    if (!whitelisted) return setMessage(missingContractMessage('classic router'))
    setDeploying(true)
    try {
      const totalSupply = formatReadableToWei(supply)
      const args = {
        name: name.trim(),
        symbol: symbol.trim(),
        totalSupply: BigInt(totalSupply),
        initialOwner: owner.trim() as Address,
        routersToWhitelist: [whitelisted],
      }
      const result = await deployLaunchToken(walletClient as never, getViemClients(chainId as ChainId), args, { onSent: setTxHash })
      setTxHash(result.txHash)
      setDeployedAddress(result.contractAddress)
      updateState({
        contractAddress: result.contractAddress,
        tokenName: args.name,
        tokenSymbol: args.symbol,
        totalSupply,
        initialOwner: args.initialOwner,
        selectedRouter: routerChoice,
        deploymentTxHash: result.txHash,
        currentStep: 'step1',
      })
      const a = result.contractAddress
      setMessage(`Deployment successful! Contract: ${a.slice(0, 10)}...${a.slice(-10)}`)
    } catch (error) {
      console.error('Deployment failed:', error)
      setMessage(deploymentFailureText(error))
    } finally {
      setDeploying(false)
    }
  }

  // The arguments of the deployment itself, as the explorer must find them in the creation transaction.
  const constructorArgs = () => {
    const whitelisted = launchRouterAddress(state.selectedRouter, chainId)
    return encodeLaunchTokenArgs({
      name: state.tokenName,
      symbol: state.tokenSymbol,
      totalSupply: BigInt(state.totalSupply),
      initialOwner: state.initialOwner as Address,
      routersToWhitelist: whitelisted ? [whitelisted] : [],
    }).slice(2)
  }

  const proceed = () => {
    setStep('step2')
    setDeployedDialogOpen(true)
  }

  const locked = deploying
  return (
    <Card id="deploy-token-card" data-state-loaded={loaded}>
      <Title>Launch Controller</Title>
      <Subtitle>Create your token, verify contract and prepare for trading</Subtitle>
      <Field>
        Token Name
        <input
          id="token-name"
          placeholder="e.g., MyAwesomeToken"
          maxLength={MAX_NAME_LENGTH}
          value={name}
          disabled={locked}
          onChange={(e) => setName(e.target.value)}
        />
      </Field>
      <Field>
        Token Symbol
        <input
          id="token-symbol"
          placeholder="e.g., MAT"
          maxLength={MAX_SYMBOL_LENGTH}
          value={symbol}
          disabled={locked}
          onChange={(e) => setSymbol(e.target.value.toUpperCase())}
        />
      </Field>
      <Field>
        Total Supply
        <input id="token-supply" placeholder="e.g., 1000000" inputMode="decimal" value={supply} disabled={locked} onChange={(e) => setSupply(e.target.value)} />
        {supplyError ? <ErrorText id="supply-error">{supplyError}</ErrorText> : supply && <Note id="supply-preview">{formatSupplyPreview(supply)}</Note>}
        <Note>Enter amount in tokens (18 decimals assumed)</Note>
      </Field>
      <Field>
        Initial Owner Address
        <input id="token-owner" placeholder="0x..." value={owner} disabled={locked || deployed} spellCheck={false} onChange={(e) => setOwner(e.target.value)} />
      </Field>
      {account && !deployed && (
        <button type="button" id="use-connected-address" disabled={locked} onClick={() => setOwner(account)}>
          Use Connected Address
        </button>
      )}
      <Field>
        Liquidity Router
        <select id="token-router" value={routerChoice} disabled={locked || deployed} onChange={(e) => setRouterChoice(e.target.value === 'v3' ? 'v3' : 'v2')}>
          <option value="v2">V2 Router</option>
          <option value="v3">Smart Router (V3)</option>
        </select>
        <Note>Select router to whitelist for trading</Note>
      </Field>
      <InfoBox>
        <strong>Important:</strong>
        <span>• Token will be deployed in PAUSED state</span>
        <span>• Only owner can move tokens pre-launch</span>
        <span>• Trading restricted until launch phase begins</span>
      </InfoBox>
      {message && (
        <Note id="deploy-message" role="status">
          {message}
        </Note>
      )}
      {!isConnected ? (
        <button type="button" id="deploy-token-button" onClick={openConnect}>
          Connect Wallet
        </button>
      ) : deployed ? (
        <CommitButton id="deploy-token-button" onClick={proceed}>
          Proceed to Step 2
        </CommitButton>
      ) : (
        <CommitButton id="deploy-token-button" disabled={!canDeploy || deploying} onClick={deploy}>
          {deploying ? 'Deploying...' : 'Deploy Token'}
        </CommitButton>
      )}
      {txHash && !deployed && (
        <InfoBox id="deployment-progress">
          <strong>Deployment In Progress</strong>
          <span>
            Tx Hash: <Mono>{shortenText(txHash, 10, 10)}</Mono>
          </span>
          <a href={getBlockExploreLink(txHash, 'transaction', chainId)} target="_blank" rel="noreferrer noopener">
            View on Block Explorer
          </a>
        </InfoBox>
      )}
      {deployedAddress && (
        <InfoBox id="deployment-done">
          <strong>Contract Deployed Successfully</strong>
          <Mono id="deployed-address">{deployedAddress}</Mono>
          <a href={getBlockExploreLink(deployedAddress, 'address', chainId)} target="_blank" rel="noreferrer noopener">
            View Contract
          </a>
        </InfoBox>
      )}
      {deployedAddress && <VerificationPanel contractAddress={deployedAddress} constructorArgs={constructorArgs} onMessage={setMessage} />}
      <InfoBox>
        <strong>Next: Pre-Launch LP Seeding</strong>
        <span>After deployment, you&apos;ll add liquidity to seed the pool before launch.</span>
      </InfoBox>
      <ModalV2 isOpen={deployedDialogOpen} onDismiss={() => setDeployedDialogOpen(false)}>
        <Modal_Modal title="Token Deployed!" onDismiss={() => setDeployedDialogOpen(false)}>
          <DialogBody>
            <p>Your token has been successfully deployed. Ready to set up liquidity and launch limits?</p>
            <span>Contract Address:</span>
            <Mono>{deployedAddress}</Mono>
            <Row>
              <button type="button" id="continue-to-step2" onClick={() => router.push('/launch/step2')}>
                Continue to Step 2 →
              </button>
              <button type="button" onClick={() => setDeployedDialogOpen(false)}>
                Review First
              </button>
            </Row>
          </DialogBody>
        </Modal_Modal>
      </ModalV2>
    </Card>
  )
}

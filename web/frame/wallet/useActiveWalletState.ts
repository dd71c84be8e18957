import { useAccount } from 'wagmi'
import { useActiveChainId } from '../chains/active/useActiveChainId'

export function useActiveWalletState() {
  const { address, isConnected, isConnecting, chain, connector } = useAccount()
  const { chainId, isWrongNetwork } = useActiveChainId()
  return { account: isConnected ? address : undefined, chainId, isConnected, isConnecting, chain, connector, isWrongNetwork }
}

export function useWeb3React() {
  const { address, isConnected, isConnecting, chain, connector, chainId } = useAccount()
  return { chainId, account: isConnected ? address : undefined, isConnected, isConnecting, chain, connector }
}

export function useAccountAndChain() {
  const { address, status, connector } = useAccount()
  const { chainId } = useActiveChainId()
  return { account: address, chainId, status, connector }
}

import { getAddress, isAddress } from 'viem'
import { deployment } from '../../frame/config/deployment'
import { Logo } from '../../frame/tokens/CurrencyLogo'
import { remoteTokenLogoUrl } from '../../frame/tokens/logos'
import { INFO_CHAIN_ID } from '../data'

/** The exchange's own picture of a token first, then the public logo repository. */
export function infoLogoCandidates(address: string): string[] {
  if (!isAddress(address, { strict: false })) return []
  const host = deployment.services.tokenImageHost
  const own = host ? [`${host}/tokens/${getAddress(address)}.png`] : []
  const remote = remoteTokenLogoUrl({ chainId: INFO_CHAIN_ID, address })
  return [...own, ...(remote ? [remote] : [])]
}

export function InfoTokenLogo({ address, size = 24 }: { address: string; size?: number }) {
  return <Logo srcs={infoLogoCandidates(address)} alt="token logo" size={`${size}px`} />
}

export function InfoPairLogo({ address0, address1, size = 16 }: { address0: string; address1: string; size?: number }) {
  return (
    <span style={{ display: 'inline-flex', alignItems: 'center' }}>
      <InfoTokenLogo address={address0} size={size} />
      <InfoTokenLogo address={address1} size={size} />
    </span>
  )
}

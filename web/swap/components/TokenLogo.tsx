import { useState } from 'react'
import { getAddress } from 'viem'
import type { Currency } from '../../exchange'
import { deployment } from '../../frame/config/deployment'
import { remoteTokenLogoUrl } from '../../frame/tokens/logos'

function logoSources(currency: Currency): string[] {
  if (currency.isNative) {
    const hosted = deployment.services.wrappedNativeChainImage
    return typeof hosted === 'string' && hosted ? [hosted] : []
  }
  const address = getAddress(currency.wrapped.address)
  const remote = remoteTokenLogoUrl({ chainId: currency.chainId, address })
  return [`/images/${currency.chainId}/tokens/${address}.png`, ...(remote ? [remote] : [])]
}

/** The site's picture, then the public repository's, then the symbol as text; "..." while the first loads. */
export function TokenLogo({ currency, size = 24 }: { currency: Currency; size?: number }) {
  const sources = logoSources(currency)
  const [failed, setFailed] = useState(0)
  const [loaded, setLoaded] = useState(false)
  const src = sources[failed]
  if (!src) {
    return (
      <span className="token-logo-text" style={{ fontSize: 10, fontWeight: 700, minWidth: size, textAlign: 'center' }}>
        {currency.symbol}
      </span>
    )
  }
  return (
    <span style={{ display: 'inline-flex', width: size, height: size, alignItems: 'center', justifyContent: 'center' }}>
      {!loaded && <span style={{ fontSize: 10 }}>...</span>}
      <img
        key={src}
        src={src}
        alt={currency.symbol ?? ''}
        width={size}
        height={size}
        style={{ borderRadius: '50%', display: loaded ? 'block' : 'none' }}
        onLoad={() => setLoaded(true)}
        onError={() => {
          setLoaded(false)
          setFailed((n) => n + 1)
        }}
      />
    </span>
  )
}

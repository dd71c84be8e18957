import { useState } from 'react'
import { WNATIVE } from '../chains/tokens'
import { ChainId } from '../chains/chainId'
import { BAD_LOGO_URLS, logoCandidates } from './logos'
import { uriToHttp } from '../lists/uriToHttp'

export function Logo({ srcs, alt, size }: { srcs: string[]; alt: string; size: string }) {
  const [, refresh] = useState(0)
  const src = srcs.find((s) => !BAD_LOGO_URLS.has(s))
  if (!src) {
    return (
      <svg width={size} height={size} viewBox="0 0 24 24" aria-label={alt} role="img">
        <circle cx="12" cy="12" r="11" fill="none" stroke="currentColor" strokeWidth="2" />
        <text x="12" y="16" textAnchor="middle" fontSize="11" fill="currentColor">
          ?
        </text>
      </svg>
    )
  }
  return (
    <img
      src={src}
      alt={alt}
      width={size}
      height={size}
      style={{ borderRadius: '50%', width: size, height: size }}
      onError={() => {
        BAD_LOGO_URLS.add(src)
        refresh((n) => n + 1)
      }}
    />
  )
}

export function CurrencyLogo({
  currency,
  size = '24px',
}: {
  currency?: { isNative?: boolean; chainId: number; address?: string; symbol?: string; logoURI?: string }
  size?: string
}) {
  const srcs = logoCandidates(currency, WNATIVE[ChainId.ETHEREUM]?.address)
  return <Logo srcs={srcs} size={size} alt={currency?.symbol ? `${currency.symbol} logo` : 'token logo'} />
}

export function ListLogo({ logoURI, size = '24px', alt }: { logoURI?: string; size?: string; alt?: string }) {
  return <Logo srcs={logoURI ? uriToHttp(logoURI) : []} size={size} alt={alt ?? 'list logo'} />
}

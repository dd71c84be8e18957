import { isChainSupported } from './supported'

interface ChainLogoProps {
  chainId?: number
  width?: number
  height?: number
}

export function ChainLogo({ chainId, width = 24, height = 24 }: ChainLogoProps) {
  if (chainId !== undefined && isChainSupported(chainId)) {
    return <img src={`/images/chains/${chainId}.png`} width={width} height={height} alt={`chain-${chainId}`} style={{ maxHeight: `${height}px` }} />
  }
  // Generic placeholder for chains this site does not draw.
  return (
    <svg width={width} height={height} viewBox="0 0 24 24" role="img" aria-label="unknown chain">
      <circle cx="12" cy="12" r="10" fill="none" stroke="currentColor" strokeWidth="2" />
      <text x="12" y="16" textAnchor="middle" fontSize="12" fill="currentColor">
        ?
      </text>
    </svg>
  )
}

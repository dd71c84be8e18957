import type { ReactNode } from 'react'
import { getBlockExploreLink, getBlockExploreName } from '../chains/explorer'

export function Toast_DescriptionWithTx({ txHash, chainId, children }: { txHash?: string; chainId?: number; children?: ReactNode }) {
  return (
    <>
      {typeof children === 'string' ? <p>{children}</p> : children}
      {txHash && (
        <a href={getBlockExploreLink(txHash, 'transaction', chainId)} target="_blank" rel="noreferrer noopener">
          {`View on ${getBlockExploreName(chainId)}: ${txHash.slice(0, 8)}...`}
        </a>
      )}
    </>
  )
}

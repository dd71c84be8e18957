import type { ReactNode } from 'react'
import { deployment } from '../config/deployment'

export function explorerTxLink(hash: string): string {
  return `${deployment.chain.explorerUrl}/tx/${hash}`
}

export function Toast_DescriptionWithTx({ txHash, children }: { txHash?: string; chainId?: number; children?: ReactNode }) {
  return (
    <>
      {typeof children === 'string' ? <p>{children}</p> : children}
      {txHash && (
        <a href={explorerTxLink(txHash)} target="_blank" rel="noreferrer noopener">
          {`View on ${deployment.chain.explorerName}: ${txHash.slice(0, 8)}...`}
        </a>
      )}
    </>
  )
}

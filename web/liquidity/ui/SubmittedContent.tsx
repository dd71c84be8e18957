import { getBlockExploreLink } from '../../frame/chains/explorer'

export function SubmittedContent({ hash, chainId }: { hash: string; chainId: number }) {
  return (
    <>
      <p>Transaction Submitted</p>
      <a href={getBlockExploreLink(hash, 'transaction', chainId)} target="_blank" rel="noreferrer">
        View on Explorer
      </a>
    </>
  )
}

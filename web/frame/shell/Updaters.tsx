import { SUPPORTED_CHAIN_IDS } from '../chains/supported'

// The background updaters (token lists, one transaction watcher per chain,
// batched on-chain reads) are mounted here, in this order, once their
// modules exist; each renders nothing.
function TokenListUpdater() {
  return null
}
function TransactionUpdater(_props: { chainId: number }) {
  return null
}
function MulticallUpdater() {
  return null
}

export function Updaters() {
  return (
    <>
      <TokenListUpdater />
      {SUPPORTED_CHAIN_IDS.map((chainId) => (
        <TransactionUpdater key={chainId} chainId={chainId} />
      ))}
      <MulticallUpdater />
    </>
  )
}

import { usePollBlockNumber } from '../blocks/useBlock'
import { SUPPORTED_CHAIN_IDS } from '../chains/supported'
import { ListsUpdater } from '../lists/ListsUpdater'
import { MulticallUpdater } from '../multicall/MulticallUpdater'
import { TransactionUpdater } from '../transactions/TransactionUpdater'
import { ThemeCookieUpdater } from '../settings/ThemeCookieUpdater'

function BlockUpdater() {
  usePollBlockNumber()
  return null
}

/** The background updaters, mounted once by the shell; each renders nothing. */
export function Updaters() {
  return (
    <>
      <BlockUpdater />
      <ListsUpdater />
      {SUPPORTED_CHAIN_IDS.map((chainId) => (
        <TransactionUpdater key={chainId} chainId={chainId} />
      ))}
      <MulticallUpdater />
      <ThemeCookieUpdater />
    </>
  )
}

import { getBlockExploreLink } from '../../frame/chains/explorer'
import { shortenText } from '../core/shortenText'
import { InfoBox, Mono } from './styles'

/** The last transaction of a step: pending, then confirmed with its shortened hash and explorer link. */
export function TransactionBox({ hash, confirmed }: { hash: string; confirmed: boolean }) {
  return (
    <InfoBox id="transaction-box">
      <strong>{confirmed ? 'Transaction Confirmed' : 'Transaction Pending...'}</strong>
      <span>
        <Mono>{shortenText(hash, 10, 8)}</Mono>{' '}
        <a href={getBlockExploreLink(hash, 'transaction')} target="_blank" rel="noreferrer noopener">
          View
        </a>
      </span>
    </InfoBox>
  )
}

import Link from 'next/link'
import { useRouter } from 'next/router'
import { useAtom } from 'jotai'
import { hideClosedPositionsAtom } from '../../frame/settings/settingAtoms'
import { useActiveWalletState } from '../../frame/wallet/useActiveWalletState'
import { Card, LinkButton, LoadingDots, Row } from '../ui/LiquidityCard'
import { PositionListItem } from './PositionListItem'
import { useV3Positions } from './positionHooks'
import { orderForList } from './positionDisplay'

export function PositionsList() {
  const { account } = useActiveWalletState()
  const { pathname } = useRouter()
  const { positions, loading } = useV3Positions(account)
  const [hideClosed, setHideClosed] = useAtom(hideClosedPositionsAtom)
  const shown = positions ? orderForList(positions, hideClosed) : []
  const body = !account ? (
    <p>Connect to a wallet to view your liquidity.</p>
  ) : loading || !positions ? (
    <LoadingDots />
  ) : shown.length === 0 ? (
    <p>No liquidity found.</p>
  ) : (
    shown.map((record) => <PositionListItem key={record.tokenId.toString()} record={record} />)
  )
  return (
    <Card>
      <Row>
        <Row>
          {[
            ['Swap', '/swap'],
            ['Liquidity', '/pool'],
          ].map(([label, href]) => (
            <Link key={href} href={href} style={{ fontWeight: pathname.startsWith(href) ? 700 : 400 }}>
              {label}
            </Link>
          ))}
        </Row>
        <LinkButton href="/pool/v2">V2 LP</LinkButton>
      </Row>
      {positions && positions.length > 0 && (
        <label>
          <input type="checkbox" checked={hideClosed} onChange={(e) => setHideClosed(e.target.checked)} /> Hide closed positions
        </label>
      )}
      {body}
      <LinkButton href="/add">Add V3 Liquidity</LinkButton>
    </Card>
  )
}

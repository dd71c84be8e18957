import { Fragment } from 'react'
import { Native, type Currency, type PoolRecord } from '../../exchange'
import { Modal_Modal } from '../../frame/ui/modal/Modal'
import { ModalV2, useModalV2 } from '../../frame/ui/modal/ModalV2'
import { pairNode, routeSummaryText } from '../state'
import { TokenLogo } from './TokenLogo'

/** What the route drawing needs of a route: a V1 quote is one route without pools. */
export interface DisplayRoute {
  percent: number
  path: Currency[]
  pools: PoolRecord[]
}

const ROUTE_TOOLTIP = 'Route is automatically calculated based on your routing preference to achieve the best price for your trade.'
const MODAL_TOOLTIP = 'Routing through these tokens resulted in the best price for your trade.'

export function PairNode({ pool, a, b, native }: { pool: PoolRecord | undefined; a: Currency; b: Currency; native: Currency }) {
  const node = pairNode(pool, a, b, native)
  return (
    <span
      className="route-pair-node"
      title={node.tooltip}
      style={{
        padding: '2px 8px',
        borderRadius: 12,
        fontSize: 12,
        border: '1px solid rgba(255,255,255,0.3)',
        background: node.highlighted ? 'rgba(118, 69, 217, 0.6)' : 'transparent',
      }}
    >
      {node.label}
    </span>
  )
}

export function RouteComp({ route, native }: { route: DisplayRoute; native: Currency }) {
  const input = route.path[0]
  const output = route.path[route.path.length - 1]
  return (
    <div className="route-row" style={{ display: 'flex', alignItems: 'center', gap: 6, flexWrap: 'wrap', margin: '8px 0' }}>
      {input && <TokenLogo currency={input.equals(native.wrapped) ? native : input} />}
      <span className="route-percent">{`${route.percent}%`}</span>
      {route.path.slice(1).map((next, i) => (
        <PairNode key={i} pool={route.pools[i]} a={route.path[i]} b={next} native={native} />
      ))}
      {output && <TokenLogo currency={output.equals(native.wrapped) ? native : output} />}
    </div>
  )
}

/** The "Route" row of the details: a summary that opens the drawing of every route. */
export function RouteSummary({ routes }: { routes: DisplayRoute[] }) {
  const { isOpen, onOpen, onDismiss } = useModalV2()
  const chainId = routes[0]?.path[0]?.chainId
  if (!chainId) return null
  const native = Native.onChain(chainId)
  return (
    <>
      <div style={{ display: 'flex', justifyContent: 'space-between' }}>
        <span title={ROUTE_TOOLTIP}>Route</span>
        <button type="button" id="view-trade-route" onClick={onOpen} style={{ background: 'none', border: 0, color: 'inherit', cursor: 'pointer' }}>
          {routeSummaryText(routes, native)}
        </button>
      </div>
      <ModalV2 isOpen={isOpen} onDismiss={onDismiss} closeOnOverlayClick>
        <Modal_Modal title={<span title={MODAL_TOOLTIP}>Route</span>} onDismiss={onDismiss}>
          <div id="route-modal">
            {routes.map((route, i) => (
              <Fragment key={i}>
                <RouteComp route={route} native={native} />
              </Fragment>
            ))}
          </div>
        </Modal_Modal>
      </ModalV2>
    </>
  )
}

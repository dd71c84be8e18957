import Link from 'next/link'
import { useRouter } from 'next/router'
import { useEffect, useMemo, useRef, useState } from 'react'
import { useAccount } from 'wagmi'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import type { ChainId } from '../../frame/chains/chainId'
import { TOKENS, WNATIVE } from '../../frame/chains/tokens'
import { deployment } from '../../frame/config/deployment'
import { useUserFarmStakedOnly } from '../../frame/settings/useUserSlice'
import { useMatchBreakpoints } from '../../frame/ui/breakpoints/MatchBreakpointsProvider'
import { farmRewardPrice, listedFarmFigures } from '../data/farmApr'
import { OUTSIDE_PAIR_PID, V1_PAIR_PID } from '../data/farmTable'
import type { Farm } from '../data/types'
import { useRewardPrice } from '../hooks/useRewardPrice'
import {
  effectiveSearch,
  FARM_PAGE_SIZE,
  FARM_SORT_OPTIONS,
  farmListKindOf,
  hasStakeInFinishedFarms,
  listedFarms,
  nextRowLimit,
  searchFarms,
  sortFarms,
  type FarmSortOption,
} from '../list/farmLists'
import { getLiquidityUrlPathParts, type LiquidityLinkSettings } from '../list/farmTexts'
import { startFarmFigures } from '../state/farmsEnvironment'
import { useFarms, useFarmsLoading } from '../state/hooks'
import { FarmRow, type FarmLayout } from './FarmRow'
import { Button, Input, Row } from './styles'

// This module is evaluated when the route loads, before the view can mount: the first
// figures' round goes out now rather than after the shell has hydrated and restored its store.
startFarmFigures()

const queryText = (value: string | string[] | undefined) => (Array.isArray(value) ? value[0] : value)

/** Fires `onVisible` each time the element becomes fully visible; without observation support it counts as visible. */
function useFullyVisible(onVisible: () => void, active: boolean) {
  const ref = useRef<HTMLDivElement>(null)
  const callback = useRef(onVisible)
  callback.current = onVisible
  useEffect(() => {
    if (!active || !ref.current) return undefined
    if (typeof IntersectionObserver === 'undefined') {
      callback.current()
      return undefined
    }
    const observer = new IntersectionObserver((entries) => entries.some((e) => e.isIntersecting) && callback.current(), { threshold: 1 })
    observer.observe(ref.current)
    return () => observer.disconnect()
  }, [active])
  return ref
}

/**
 * True once `ready` has held through a painted frame (and stays true): work
 * enabled by it starts after that frame instead of holding it back. A
 * timer set in the frame's callback runs after the frame is painted.
 */
function usePaintedOnce(ready: boolean): boolean {
  const [painted, setPainted] = useState(false)
  useEffect(() => {
    if (!ready || painted) return undefined
    let timer: ReturnType<typeof setTimeout> | undefined
    const frame = requestAnimationFrame(() => {
      timer = setTimeout(() => setPainted(true), 0)
    })
    return () => {
      cancelAnimationFrame(frame)
      if (timer !== undefined) clearTimeout(timer)
    }
  }, [ready, painted])
  return painted
}

/** The live and finished farms with their controls. */
export function FarmsView() {
  useFarmsLoading()
  const router = useRouter()
  const kind = farmListKindOf(router.pathname)
  const isLive = kind === 'live'
  const { address } = useAccount()
  const { chainId } = useActiveChainId()
  const { isMobile, isTablet } = useMatchBreakpoints()
  const layout: FarmLayout = isMobile ? 'mobile' : isTablet ? 'tablet' : 'desktop'
  const { data, userDataLoaded, poolLength, regularZoqPerSecond } = useFarms()
  const [stakedOnly, setStakedOnly] = useUserFarmStakedOnly(isLive)
  const [typed, setTyped] = useState('')
  const [sort, setSort] = useState<FarmSortOption>('hot')
  const [limit, setLimit] = useState(FARM_PAGE_SIZE)
  // The price's route search reads many pools on this thread: it waits until the
  // farms' own figures have been painted, so neither their read, their rendering
  // nor their first frame queue behind it.
  const rewardPriceText = useRewardPrice(usePaintedOnce(poolLength !== undefined))
  const rewardPrice = farmRewardPrice(rewardPriceText).toNumber()
  const userDataReady = !address || userDataLoaded

  const rows = useMemo(() => {
    const listed = searchFarms(listedFarms(data, { kind, poolLength, stakedOnly }), effectiveSearch(typed, queryText(router.query.search)))
    const figures = listed.map((farm) => {
      const { liquidity, apr, lpRewardsApr } = listedFarmFigures(farm, { chainId, isLive, rewardPriceUsd: rewardPrice, regularZoqPerSecond })
      return { farm, apr, lpRewardsApr, liquidity: liquidity ? liquidity.toNumber() : null }
    })
    return sortFarms(figures, sort)
  }, [data, kind, poolLength, stakedOnly, typed, router.query.search, chainId, isLive, rewardPrice, regularZoqPerSecond, sort])
  const shown = rows.slice(0, limit)
  const sentinel = useFullyVisible(() => setLimit((current) => nextRowLimit(current, shown.length)), poolLength !== undefined)

  const links: LiquidityLinkSettings = useMemo(
    () => ({
      wrappedNative: WNATIVE[chainId as ChainId]?.address,
      nativeSymbol: 'PLS',
      v1Pair: data.find((f) => f.pid === V1_PAIR_PID)?.lpAddress,
      outsidePair: data.find((f) => f.pid === OUTSIDE_PAIR_PID)?.lpAddress,
      outsideAddLiquidityUrl: deployment.services.outsideAddLiquidityUrl ?? undefined,
    }),
    [chainId, data],
  )
  const linkOf = (farm: Farm, withLp: boolean) =>
    getLiquidityUrlPathParts(
      {
        quoteTokenAddress: farm.quoteToken.address,
        tokenAddress: farm.token.address,
        lpAddress: withLp ? farm.lpAddress : undefined,
        isTokenOnly: farm.isTokenOnly,
      },
      links,
    )

  return (
    <div id="farms-view" data-reward-price={rewardPriceText ?? ''}>
      <Row id="farms-controls" style={{ justifyContent: 'space-between', marginBottom: 16 }}>
        <Row>
          <Link href="/earn" aria-current={isLive ? 'page' : undefined}>
            <Button as="span" $active={isLive}>
              Live
            </Button>
          </Link>
          <Link href="/earn/history" aria-current={kind === 'finished' ? 'page' : undefined} style={{ position: 'relative' }}>
            <Button as="span" $active={kind === 'finished'}>
              Finished
            </Button>
            {hasStakeInFinishedFarms(data) && (
              <span id="finished-dot" style={{ position: 'absolute', top: 0, right: 0, width: 10, height: 10, borderRadius: 5, background: '#ed4b9e' }} />
            )}
          </Link>
        </Row>
        <Row role="group" aria-label="Staked only">
          <Button type="button" $active={!stakedOnly} onClick={() => setStakedOnly('false')}>
            All
          </Button>
          <Button type="button" $active={stakedOnly} onClick={() => setStakedOnly('true')}>
            My
          </Button>
        </Row>
        <select id="farms-sort" aria-label="Sort by" value={sort} onChange={(e) => setSort(e.target.value as FarmSortOption)}>
          {FARM_SORT_OPTIONS.map((option) => (
            <option key={option.value} value={option.value}>
              {option.label}
            </option>
          ))}
        </select>
        <Input id="farms-search" placeholder="Search Farms" value={typed} onChange={(e) => setTyped(e.target.value)} style={{ maxWidth: 240 }} />
      </Row>
      <table id="farms-table" style={{ width: '100%', borderCollapse: 'collapse' }}>
        {layout !== 'mobile' && (
          <thead>
            <tr>
              <th />
              <th />
              {layout === 'desktop' && <th>Earned</th>}
              <th>APR</th>
              <th>Total Staked</th>
              <th />
            </tr>
          </thead>
        )}
        <tbody>
          {shown.map((row) => (
            <FarmRow
              key={row.farm.pid}
              row={row}
              layout={layout}
              isLive={isLive}
              userDataReady={userDataReady}
              rewardPrice={rewardPrice}
              rewardToken={TOKENS[chainId as ChainId]?.gtoken}
              liquidityUrl={linkOf(row.farm, true)}
              dialogLiquidityUrl={linkOf(row.farm, false)}
              wrappedNative={links.wrappedNative}
            />
          ))}
        </tbody>
      </table>
      {poolLength !== undefined && <div ref={sentinel} id="farms-sentinel" style={{ height: 1 }} />}
      {address && !userDataLoaded && stakedOnly && <div role="status">Loading…</div>}
    </div>
  )
}

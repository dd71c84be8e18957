import { useMemo, useState } from 'react'
import { Bar, BarChart, Cell, ResponsiveContainer, Tooltip, XAxis } from 'recharts'
import { formatAmount, type PoolData, type PoolTickData } from '../data'
import { Loader, Skeleton } from '../ui/primitives'
import { liquidityDepthBars, zoomWindow, type DepthBar } from './liquidityDepth'

const CURRENT = '#ED4B9E'
const OTHER = '#31D0AA'
const INITIAL_WINDOW = { start: 0, end: 600 }

const localNumber = (value: number) => value.toLocaleString(undefined, { minimumSignificantDigits: 1 })

function TickStats({ bar, pool }: { bar: DepthBar; pool: PoolData }) {
  const { token0, token1 } = pool
  const lockedIs0 = pool.token0Price > bar.price1
  return (
    <div style={{ background: 'var(--colors-backgroundAlt)', color: 'var(--colors-text)', padding: 12, borderRadius: 8, boxShadow: 'var(--shadows-level1)' }}>
      <strong>Tick stats</strong>
      <div>{`${token0.symbol} Price: ${localNumber(bar.price0)} ${token1.symbol}`}</div>
      <div>{`${token1.symbol} Price: ${localNumber(bar.price1)} ${token0.symbol}`}</div>
      <div>
        {lockedIs0
          ? `${token0.symbol} Locked: ${formatAmount(bar.tvlToken0)} ${token0.symbol}`
          : `${token1.symbol} Locked: ${formatAmount(bar.tvlToken1)} ${token1.symbol}`}
      </div>
    </div>
  )
}

/** Active liquidity around the price, the current tick's bar marked, with "+"/"-" to zoom. */
export default function LiquidityDepthChart({ ticks, pool, refetch }: { ticks: PoolTickData | undefined; pool: PoolData; refetch?: () => Promise<unknown> }) {
  const bars = useMemo(() => (ticks ? liquidityDepthBars(ticks, pool.token1.decimals) : []), [ticks, pool.token1.decimals])
  const [window, setWindow] = useState(INITIAL_WINDOW)
  const [reloading, setReloading] = useState(false)
  if (!ticks) return <Skeleton $height={250} data-testid="chart-empty" />
  if (reloading) return <Loader label="Loading liquidity" />
  const shown = bars.slice(window.start, window.end)
  const current = bars.find((b) => b.isCurrent)
  const zoom = async (action: 'in' | 'out') => {
    const next = zoomWindow(window, bars.length, action)
    if (next) return setWindow(next)
    setReloading(true)
    await refetch?.()
    setWindow({ start: 0, end: bars.length })
    setReloading(false)
  }
  return (
    <div data-testid="liquidity-depth">
      <div style={{ display: 'flex', justifyContent: 'flex-end', gap: 8 }}>
        <button type="button" onClick={() => zoom('in')} aria-label="Zoom in">
          +
        </button>
        <button type="button" onClick={() => zoom('out')} aria-label="Zoom out">
          -
        </button>
      </div>
      <ResponsiveContainer width="100%" height={250}>
        <BarChart data={shown} margin={{ top: 5, right: 0, left: 0, bottom: 5 }}>
          <XAxis dataKey="index" reversed tick={false} axisLine={false} tickLine={false} />
          <Tooltip content={({ payload }) => (payload?.[0] ? <TickStats bar={payload[0].payload as DepthBar} pool={pool} /> : null)} />
          <Bar dataKey="activeLiquidity" isAnimationActive={false}>
            {shown.map((b) => (
              <Cell key={b.index} fill={b.isCurrent ? CURRENT : OTHER} />
            ))}
          </Bar>
        </BarChart>
      </ResponsiveContainer>
      {current && (
        <div style={{ textAlign: 'center', fontSize: 12 }}>
          <div>
            <span style={{ display: 'inline-block', width: 6, height: 6, borderRadius: 3, background: 'var(--colors-failure)', marginRight: 4 }} />
            Current Price
          </div>
          <div>{`1 ${pool.token0.symbol} = ${localNumber(current.price0)} ${pool.token1.symbol}`}</div>
          <div>{`1 ${pool.token1.symbol} = ${localNumber(current.price1)} ${pool.token0.symbol}`}</div>
        </div>
      )}
    </div>
  )
}

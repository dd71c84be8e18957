import { useMemo, useState, type ReactNode } from 'react'
import { ERC20Token, getV2PairAddress, type Token } from '../../exchange'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import { useTokenBalancesWithLoadingIndicator } from '../../frame/balances/hooks'
import { useTrackedTokenPairs } from '../../frame/settings/useUserSlice'
import { useActiveWalletState } from '../../frame/wallet/useActiveWalletState'
import { Button, Card, LinkButton, LoadingDots, PageTitle, Row } from '../ui/LiquidityCard'
import { ClassicPositionCard } from './ClassicPositionCard'
import { HeldPairCard } from './HeldPairCard'
import { useV1Holdings } from './classicHooks'

const INFO = {
  v2: ['V2 Pools (0.3% Fee):', ' Standard V2 style pools with 0.3% swap fee per trade.'],
  v1: ['V1 Pools (1% Fee):', ' Higher fee pools with 1% swap fee per trade. V1 is a separate fork designed for market makers wanting higher returns.'],
} as const

function Listing({ account, loading, empty, children }: { account?: string; loading: boolean; empty: boolean; children: ReactNode }) {
  if (!account) return <p>Connect to a wallet to view your liquidity.</p>
  if (loading) return <LoadingDots />
  if (empty) return <p>No liquidity found.</p>
  return <>{children}</>
}

function V2Holdings({ account }: { account?: `0x${string}` }) {
  const { chainId } = useActiveChainId()
  const tracked = useTrackedTokenPairs()
  const withLp = useMemo(
    () =>
      tracked.flatMap(([a, b]) => {
        try {
          return [{ pair: [a, b] as [Token, Token], lp: new ERC20Token(chainId, getV2PairAddress(a, b), 18, 'DLP', 'Velkor LP') }]
        } catch {
          return []
        }
      }),
    [tracked, chainId],
  )
  const lpTokens = useMemo(() => withLp.map((p) => p.lp), [withLp])
  const [balances, loading] = useTokenBalancesWithLoadingIndicator(account, lpTokens)
  const held = withLp.filter(({ lp }) => (balances[lp.address]?.quotient ?? 0n) > 0n)
  return (
    <Listing account={account} loading={loading} empty={held.length === 0}>
      {held.map(({ pair: [a, b], lp }) => (
        <ClassicPositionCard key={lp.address} kind="v2" tokenA={a} tokenB={b} />
      ))}
    </Listing>
  )
}

export function V1Holdings({ account }: { account?: `0x${string}` }) {
  const { pairs, loading } = useV1Holdings(account)
  return (
    <Listing account={account} loading={loading} empty={!pairs || pairs.length === 0}>
      {pairs?.map(([t0, t1]) => (
        <HeldPairCard key={`${t0}-${t1}`} kind="v1" token0={t0} token1={t1} />
      ))}
    </Listing>
  )
}

/** `/pool/v2`: the wallet's classic holdings with the V2 / V1 toggle. */
export function ClassicPoolList() {
  const { account } = useActiveWalletState()
  const [kind, setKind] = useState<'v2' | 'v1'>('v2')
  return (
    <Card>
      <PageTitle title="Liquidity" back="/pool" />
      <p>
        <strong>{INFO[kind][0]}</strong>
        {INFO[kind][1]}
      </p>
      <Row>
        <Button type="button" aria-pressed={kind === 'v2'} onClick={() => setKind('v2')}>
          V2
        </Button>
        <Button type="button" aria-pressed={kind === 'v1'} onClick={() => setKind('v1')}>
          V1
        </Button>
      </Row>
      {kind === 'v2' ? <V2Holdings account={account} /> : <V1Holdings account={account} />}
      <Row>
        <LinkButton href="/find">Import Pool</LinkButton>
        <LinkButton href={`/add/${kind}`}>{kind === 'v2' ? 'Add V2 Liquidity' : 'Add V1 Liquidity'}</LinkButton>
      </Row>
    </Card>
  )
}

/** `/pool/v1` and `/find/v1`: the v1 pairs the wallet holds. */
export function V1Liquidity({ title, info }: { title: string; info: boolean }) {
  const { account } = useActiveWalletState()
  return (
    <Card>
      <PageTitle title={title} back="/pool" />
      {info && (
        <p>
          <strong>V1 Pools (1% Fee):</strong> These pools charge a 1% swap fee, with 0.7% distributed to liquidity providers per trade. This is different from
          V2 pools which use a standard 0.3% fee (0.17% to LPs).
        </p>
      )}
      <V1Holdings account={account} />
      <Row>
        <LinkButton href={info ? '/find/v1' : '/find'}>Import Pool</LinkButton>
        <LinkButton href="/add/v1">Add V1 Liquidity</LinkButton>
      </Row>
    </Card>
  )
}

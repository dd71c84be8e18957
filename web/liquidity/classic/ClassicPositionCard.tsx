import Link from 'next/link'
import { useState } from 'react'
import { type Currency, type Token } from '../../exchange'
import { CurrencyLogo } from '../../frame/tokens/CurrencyLogo'
import { useActiveWalletState } from '../../frame/wallet/useActiveWalletState'
import { currencyId, formatCurrencyAmount } from '../../shared/liquidity'
import type { ClassicKind } from '../../shared/liquidity-forms/core/classicLiquidity'
import { unwrappedCurrency } from '../positions/positionDisplay'
import { Row } from '../ui/LiquidityCard'
import { useClassicHolding } from './classicHooks'
import { pooledAmounts, shareText } from './holdingFigures'

/** One classic holding: header with the LP balance, expanding to the pooled amounts, share and links. */
export function ClassicPositionCard({ kind, tokenA, tokenB }: { kind: ClassicKind; tokenA: Token; tokenB: Token }) {
  const { account } = useActiveWalletState()
  const [, holding] = useClassicHolding(kind, tokenA, tokenB, account)
  const [open, setOpen] = useState(false)
  const currency0 = unwrappedCurrency(holding?.pair.token0 ?? tokenA)
  const currency1 = unwrappedCurrency(holding?.pair.token1 ?? tokenB)
  const pooled = holding && pooledAmounts(holding)
  const query = `?currency=${currencyId(currency0)}&currency=${currencyId(currency1)}`
  return (
    <div data-testid={`classic-card-${kind}`} style={{ borderTop: '1px solid rgba(255,255,255,0.1)', paddingTop: 8 }}>
      <button type="button" onClick={() => setOpen((v) => !v)} style={{ width: '100%', background: 'none', color: 'inherit', border: 0 }}>
        <Row>
          <span>
            <CurrencyLogo currency={currency0 as never} />
            <CurrencyLogo currency={currency1 as never} /> {holding ? `${currency0.symbol}/${currency1.symbol}` : 'Loading'}
          </span>
          <span data-testid="lp-balance" data-raw={holding?.balance.quotient.toString()}>
            {holding ? holding.balance.toSignificant(4) : '-'}
          </span>
        </Row>
      </button>
      {open && holding && (
        <div>
          {[currency0, currency1].map((currency: Currency, i) => (
            <Row key={i}>
              <span>{`Pooled ${currency.symbol}:`}</span>
              <span data-testid={`pooled-${i}`}>{pooled?.[i] ? pooled[i]!.toSignificant(6) : '-'}</span>
            </Row>
          ))}
          <Row>
            <span>Share in Trading Pair</span>
            <span>{`${shareText(holding.balance, holding.totalSupply, 2)}%`}</span>
          </Row>
          {holding.balance.quotient > 0n && (
            <Row>
              <Link href={`/add/${kind}${query}`}>Add</Link>
              <Link href={`/remove/${kind}${query}`}>Remove</Link>
            </Row>
          )}
        </div>
      )}
    </div>
  )
}

/** The pair's LP tokens in the wallet, or the text on what providing liquidity earns. */
export function WalletLpCard({ kind, tokenA, tokenB, wrappedNames = false }: { kind: ClassicKind; tokenA: Token; tokenB: Token; wrappedNames?: boolean }) {
  const { account } = useActiveWalletState()
  const [, holding] = useClassicHolding(kind, tokenA, tokenB, account)
  if (!holding || holding.balance.quotient === 0n) {
    return (
      <p data-testid="wallet-lp-card">
        By adding liquidity you&apos;ll earn 0.17% of all trades on this pair proportional to your share in the trading pair (V2 pools use 0.3% fee). For V1
        pools (1% fee), you&apos;ll earn 0.7% of trades. Fees are added to the pair, accrue in real time and can be claimed by withdrawing your liquidity.
      </p>
    )
  }
  const name = (t: Token) => (wrappedNames ? t : unwrappedCurrency(t))
  const [c0, c1] = [name(holding.pair.token0), name(holding.pair.token1)]
  const pooled = pooledAmounts(holding)
  return (
    <div data-testid="wallet-lp-card">
      <div>LP tokens in your wallet</div>
      <Row>
        <span>{`${c0.symbol}-${c1.symbol} LP`}</span>
        <span data-testid="wallet-lp-balance" data-raw={holding.balance.quotient.toString()}>
          {holding.balance.toSignificant(4)}
        </span>
      </Row>
      <Row>
        <span>Share in Trading Pair:</span>
        <span>{`${shareText(holding.balance, holding.totalSupply, 6)}%`}</span>
      </Row>
      {[c0, c1].map((c, i) => (
        <Row key={i}>
          <span>{`Pooled ${c.symbol}:`}</span>
          <span>{pooled[i] ? formatCurrencyAmount(pooled[i], 6) : '-'}</span>
        </Row>
      ))}
    </div>
  )
}

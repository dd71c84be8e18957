import { useEffect, useState } from 'react'
import { Native, type Currency } from '../../exchange'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import { CurrencySearchModal } from '../../frame/search/CurrencySearchModal'
import { usePairAdder } from '../../frame/settings/useUserSlice'
import { CurrencyLogo } from '../../frame/tokens/CurrencyLogo'
import { Modal_useModal } from '../../frame/ui/modal/useModal'
import { useActiveWalletState } from '../../frame/wallet/useActiveWalletState'
import { currencyId } from '../../shared/liquidity'
import type { ClassicKind } from '../../shared/liquidity-forms/core/classicLiquidity'
import { WalletLpCard } from '../classic/ClassicPositionCard'
import { useClassicHolding } from '../classic/classicHooks'
import { Button, Card, LinkButton, LoadingDots, PageTitle, Row } from '../ui/LiquidityCard'
import { findOutcome } from './findOutcome'

function CurrencyButton({ currency, onClick, testId }: { currency?: Currency; onClick: () => void; testId: string }) {
  return (
    <Button type="button" data-testid={testId} onClick={onClick} style={{ display: 'flex', gap: 8, justifyContent: 'center' }}>
      {currency ? (
        <>
          <CurrencyLogo currency={currency as never} /> {currency.symbol}
        </>
      ) : (
        'Select a Token'
      )}
    </Button>
  )
}

export function PoolFinder() {
  const { chainId } = useActiveChainId()
  const { account } = useActiveWalletState()
  const [kind, setKind] = useState<ClassicKind>('v2')
  const [currency0, setCurrency0] = useState<Currency | undefined>(() => Native.onChain(chainId))
  const [currency1, setCurrency1] = useState<Currency>()
  const [state, holding] = useClassicHolding(kind, currency0, currency1, account)
  const addPair = usePairAdder()

  useEffect(() => {
    if (holding) addPair(holding.pair)
  }, [holding?.pair.liquidityToken.address]) // eslint-disable-line react-hooks/exhaustive-deps

  // One dialog per side, so each keeps its own choice handler.
  const [openSearch0] = Modal_useModal(
    <CurrencySearchModal onCurrencySelect={setCurrency0} selectedCurrency={currency0} otherSelectedCurrency={currency1} showCommonBases />,
    true,
    true,
    'find-currency-search-0',
  )
  const [openSearch1] = Modal_useModal(
    <CurrencySearchModal onCurrencySelect={setCurrency1} selectedCurrency={currency1} otherSelectedCurrency={currency0} showCommonBases />,
    true,
    true,
    'find-currency-search-1',
  )
  const outcome = findOutcome({ hasBoth: Boolean(currency0 && currency1), connected: Boolean(account), state, balance: holding?.balance.quotient })
  const upper = kind.toUpperCase()
  const addUrl = currency0 && currency1 ? `/add/${kind}?currency=${currencyId(currency0)}&currency=${currencyId(currency1)}` : `/add/${kind}`

  return (
    <Card data-testid="pool-finder">
      <PageTitle title={`Import ${upper} Pool`} back="/pool/v2" />
      <Row>
        <Button type="button" aria-pressed={kind === 'v2'} onClick={() => setKind('v2')}>
          V2
        </Button>
        <Button type="button" aria-pressed={kind === 'v1'} onClick={() => setKind('v1')}>
          V1 (1%)
        </Button>
      </Row>
      <CurrencyButton testId="find-currency-0" currency={currency0} onClick={openSearch0} />
      <div style={{ textAlign: 'center' }}>+</div>
      <CurrencyButton testId="find-currency-1" currency={currency1} onClick={openSearch1} />
      <div data-testid="find-outcome">
        {outcome === 'held' && holding && currency0 && currency1 && (
          <>
            <WalletLpCard kind={kind} tokenA={currency0.wrapped} tokenB={currency1.wrapped} />
            <LinkButton href="/pool">Manage this pair</LinkButton>
          </>
        )}
        {outcome === 'no-balance' && (
          <>
            <p>You don’t have liquidity in this pair yet.</p>
            <LinkButton href={addUrl}>{`Add ${upper} Liquidity`}</LinkButton>
          </>
        )}
        {outcome === 'not-found' && (
          <>
            <p>No pair found.</p>
            <LinkButton href={addUrl}>{`Create ${upper} pair`}</LinkButton>
          </>
        )}
        {outcome === 'invalid' && <p>Invalid pair.</p>}
        {outcome === 'loading' && <LoadingDots />}
        {outcome === 'select' && <p>Select a token to find your liquidity.</p>}
        {outcome === 'connect' && <p>Connect to a wallet to find pools</p>}
      </div>
    </Card>
  )
}

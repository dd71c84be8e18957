import Link from 'next/link'
import { useRouter } from 'next/router'
import { useCallback, useMemo } from 'react'
import styled from 'styled-components'
import { type Currency, type FeeAmount } from '../../exchange'
import { CurrencySearchModal } from '../../frame/search/CurrencySearchModal'
import { GlobalSettings_SettingsModal, SettingsMode } from '../../frame/settings/SettingsModal'
import { Layout_Page } from '../../frame/shell/meta/Layout_Page'
import { Modal_useModal } from '../../frame/ui/modal/useModal'
import { CurrencyLogo } from '../../frame/tokens/CurrencyLogo'
import { currencyId } from '../../shared/liquidity'
import { parseFeeTier } from '../../shared/liquidity-forms/core/feeTiers'
import { shortSymbol } from '../../shared/liquidity-forms/core/v3Texts'
import { LiquidityFormProvider } from '../../shared/liquidity-forms/LiquidityFormProvider'
import { currencyQueryUrl } from '../../shared/liquidity-forms/urlQuery'
import { V3FormView } from '../../shared/liquidity-forms/V3FormView'
import { Card, CardHeader } from './ClassicAddPage'
import { FeeSelector } from './FeeSelector'
import { startQueryPoolReads } from './queryPool'
import { useCurrencyQueryValues, useCurrencyRoute } from './useCurrencyRoute'

// Evaluated when the route loads, before the form can mount: the pool the address names
// is known without a chain read, so its state and its chart's ticks are asked for now.
startQueryPoolReads()

const Faded = styled.div<{ $disabled: boolean }>`
  display: flex;
  flex-direction: column;
  gap: 12px;
  opacity: ${({ $disabled }) => ($disabled ? 0.4 : 1)};
  pointer-events: ${({ $disabled }) => ($disabled ? 'none' : 'auto')};
`

/** `/add`: choose the pair and the fee tier, then the concentrated-liquidity form. */
export function AddLiquidityV3Page() {
  const router = useRouter()
  const values = useCurrencyQueryValues()
  const feeAmount = parseFeeTier(values?.[2])
  const { idA, idB, currencyA, currencyB, onCurrencySelectA, onCurrencySelectB } = useCurrencyRoute({ selectionDefaultB: 'page' })
  const [openSettings] = Modal_useModal(<GlobalSettings_SettingsModal mode={SettingsMode.SWAP_LIQUIDITY} />, true, false, 'settings-liquidity')
  const [pickA] = Modal_useModal(
    <CurrencySearchModal selectedCurrency={currencyA} otherSelectedCurrency={currencyB} onCurrencySelect={onCurrencySelectA} />,
    true,
    true,
    'pair-a',
  )
  const [pickB] = Modal_useModal(
    <CurrencySearchModal selectedCurrency={currencyB} otherSelectedCurrency={currencyA} onCurrencySelect={onCurrencySelectB} />,
    true,
    true,
    'pair-b',
  )

  const writeIds = useCallback(
    (ids: (string | undefined)[]) =>
      void router.replace(
        currencyQueryUrl(
          router.pathname,
          ids.filter((v): v is string => Boolean(v)),
        ),
        undefined,
        { shallow: true },
      ),
    [router],
  )
  const onFeeSelect = useCallback((fee: FeeAmount) => writeIds([idA, idB, String(fee)]), [writeIds, idA, idB])
  const onRateToggle = useCallback(() => writeIds([idB, idA, feeAmount !== undefined ? String(feeAmount) : undefined]), [writeIds, idA, idB, feeAmount])
  const bothChosen = Boolean(currencyA && currencyB)
  const pairButton = (currency: Currency | undefined, id: string, onClick: () => void) => (
    <button type="button" id={id} onClick={onClick} style={{ flex: 1, display: 'flex', gap: 6, alignItems: 'center' }}>
      {currency ? <CurrencyLogo currency={currency as never} size="20px" /> : null}
      <span>{shortSymbol(currency?.symbol)}</span>
    </button>
  )
  // the rate toggle swaps the two sides but keeps the typed form
  const formKey = useMemo(
    () =>
      [currencyA, currencyB]
        .map((c) => (c ? currencyId(c) : ''))
        .sort()
        .join('-'),
    [currencyA, currencyB],
  )

  return (
    <Layout_Page>
      <Card>
        <CardHeader>
          <Link href="/pool" aria-label="Back">
            ←
          </Link>
          <h1 id="add-liquidity-title">Add V3 Liquidity</h1>
          <button type="button" id="open-settings-dialog-button-SWAP_LIQUIDITY" aria-label="Settings" onClick={openSettings}>
            ⚙
          </button>
        </CardHeader>
        <div>Choose Token Pair</div>
        <div style={{ display: 'flex', gap: 8 }}>
          {pairButton(currencyA, 'pair-currency-a', pickA)}
          <span>+</span>
          {pairButton(currencyB, 'pair-currency-b', pickB)}
        </div>
        <Faded $disabled={!bothChosen}>
          <FeeSelector feeAmount={feeAmount} currencyA={currencyA} currencyB={currencyB} handleFeePoolSelect={onFeeSelect} />
          <LiquidityFormProvider key={formKey}>
            <V3FormView feeAmount={feeAmount} baseCurrency={currencyA} quoteCurrency={currencyB} onRateToggle={onRateToggle} />
          </LiquidityFormProvider>
        </Faded>
      </Card>
    </Layout_Page>
  )
}

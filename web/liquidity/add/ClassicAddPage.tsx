import Link from 'next/link'
import { useEffect, useState } from 'react'
import styled from 'styled-components'
import { Layout_Page } from '../../frame/shell/meta/Layout_Page'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import { Modal_useModal } from '../../frame/ui/modal/useModal'
import { GlobalSettings_SettingsModal, SettingsMode } from '../../frame/settings/SettingsModal'
import { ClassicAddForm } from '../../shared/liquidity-forms/ClassicAddForm'
import { useClassicMintActionHandlers } from '../../shared/liquidity-forms/classicFormState'
import { lpSymbolOf } from '../../shared/liquidity-forms/ConfirmAddLiquidityModal'
import type { ClassicKind } from '../../shared/liquidity-forms/core/classicLiquidity'
import { useDerivedMintInfo } from '../../shared/liquidity-forms/useDerivedMintInfo'
import { useCurrencyRoute } from './useCurrencyRoute'

export const Card = styled.div`
  max-width: 480px;
  margin: 24px auto;
  padding: 24px;
  border-radius: 24px;
  background: rgba(0, 0, 0, 0.25);
  display: flex;
  flex-direction: column;
  gap: 12px;
`
export const CardHeader = styled.div`
  display: flex;
  align-items: center;
  gap: 12px;
  h1 {
    flex: 1;
    font-size: 20px;
  }
`

/** `/add/v2` (with the V2/V1 toggle) and `/add/v1`: the classic deposit form under its page frame. */
export function ClassicAddPage({ page }: { page: ClassicKind }) {
  const { chainId } = useActiveChainId()
  const [kind, setKind] = useState<ClassicKind>(page)
  const { currencyA, currencyB, onCurrencySelectA, onCurrencySelectB } = useCurrencyRoute({ selectionDefaultB: 'gtoken' })
  const { noLiquidity } = useDerivedMintInfo(currencyA, currencyB, kind)
  const { onReset } = useClassicMintActionHandlers(noLiquidity)
  const [openSettings] = Modal_useModal(<GlobalSettings_SettingsModal mode={SettingsMode.SWAP_LIQUIDITY} />, true, false, 'settings-liquidity')
  // the v2 page starts empty, and again when the kind or the pair's first-deposit state changes
  useEffect(() => {
    if (page === 'v2') onReset()
  }, [page, kind, noLiquidity, onReset])
  const bothSymbols = currencyA?.symbol && currencyB?.symbol
  const title = bothSymbols ? lpSymbolOf(currencyA, currencyB, chainId) : kind === 'v1' ? 'Add V1 Liquidity' : 'Add V2 Liquidity'
  return (
    <Layout_Page>
      <Card>
        <CardHeader>
          <Link href="/pool/v2" aria-label="Back">
            ←
          </Link>
          <h1 id="add-liquidity-title">{title}</h1>
          <button type="button" id="open-settings-dialog-button-SWAP_LIQUIDITY" aria-label="Settings" onClick={openSettings}>
            ⚙
          </button>
        </CardHeader>
        {page === 'v2' ? (
          <div role="group" aria-label="Liquidity kind" style={{ display: 'flex', gap: 8 }}>
            <button type="button" id="kind-v2" aria-pressed={kind === 'v2'} onClick={() => setKind('v2')}>
              V2
            </button>
            <button type="button" id="kind-v1" aria-pressed={kind === 'v1'} onClick={() => setKind('v1')}>
              V1
            </button>
          </div>
        ) : null}
        <ClassicAddForm
          key={kind}
          kind={kind}
          currencyA={currencyA}
          currencyB={currencyB}
          onCurrencySelectA={onCurrencySelectA}
          onCurrencySelectB={onCurrencySelectB}
        />
      </Card>
    </Layout_Page>
  )
}

import { useState } from 'react'
import type { Currency, Token } from '../../exchange'
import type { TokenList } from '../lists/types'
import type { CurrencySearchModalProps } from './CurrencySearchModal'
import { Modal_Modal } from '../ui/modal/Modal'
import { CurrencySearch } from './CurrencySearch'
import { ImportList } from './ImportList'
import { ImportToken } from './ImportToken'
import { ManageLists } from './ManageLists'
import { ManageTokens } from './ManageTokens'
import { TextButton } from './styles'

enum CurrencyModalView {
  search = 0,
  manage = 1,
  importToken = 2,
  importList = 3,
}

const TITLES: Record<CurrencyModalView, string> = {
  [CurrencyModalView.search]: 'Select a Token',
  [CurrencyModalView.manage]: 'Manage',
  [CurrencyModalView.importToken]: 'Import Tokens',
  [CurrencyModalView.importList]: 'Import List',
}

/** Where Back goes from each view. */
function backView(view: CurrencyModalView, previous: CurrencyModalView | undefined): CurrencyModalView | undefined {
  if (view === CurrencyModalView.search) return undefined
  if (view === CurrencyModalView.importToken) return previous !== undefined && previous !== CurrencyModalView.importToken ? previous : CurrencyModalView.search
  return CurrencyModalView.search
}

export function CurrencySearchDialog({
  onDismiss,
  onCurrencySelect,
  selectedCurrency,
  otherSelectedCurrency,
  showCommonBases = true,
  showSearchInput = true,
  tokensToShow,
}: CurrencySearchModalProps) {
  const [view, setView] = useState(CurrencyModalView.search)
  const [previous, setPrevious] = useState<CurrencyModalView>()
  const [importToken, setImportToken] = useState<Token>()
  const [importList, setImportList] = useState<TokenList>()
  const [listUrl, setListUrl] = useState<string>()
  const [tab, setTab] = useState<'lists' | 'tokens'>('lists')

  const go = (next: CurrencyModalView) => {
    setPrevious(view)
    setView(next)
  }
  const select = (c: Currency) => {
    onDismiss?.()
    onCurrencySelect?.(c)
  }
  const back = backView(view, previous)

  return (
    <Modal_Modal title={TITLES[view]} onDismiss={onDismiss} onBack={back === undefined ? undefined : () => go(back)}>
      <div style={{ width: 'min(420px, 90vw)' }}>
        {view === CurrencyModalView.search && (
          <>
            <CurrencySearch
              onCurrencySelect={select}
              selectedCurrency={selectedCurrency}
              otherSelectedCurrency={otherSelectedCurrency}
              showCommonBases={showCommonBases}
              showSearchInput={showSearchInput}
              tokensToShow={tokensToShow}
              showImportView={() => go(CurrencyModalView.importToken)}
              setImportToken={setImportToken}
            />
            <div style={{ textAlign: 'center', marginTop: 12 }}>
              <TextButton type="button" id="manage-tokens-button" onClick={() => go(CurrencyModalView.manage)}>
                Manage Tokens
              </TextButton>
            </div>
          </>
        )}
        {view === CurrencyModalView.importToken && importToken && <ImportToken tokens={[importToken]} handleCurrencySelect={select} />}
        {view === CurrencyModalView.importList && importList && listUrl && (
          <ImportList listURL={listUrl} list={importList} onImport={() => go(CurrencyModalView.manage)} />
        )}
        {view === CurrencyModalView.manage && (
          <>
            <div role="tablist" style={{ display: 'flex', gap: 8, marginBottom: 12 }}>
              <button type="button" role="tab" aria-selected={tab === 'lists'} onClick={() => setTab('lists')}>
                Lists
              </button>
              <button type="button" role="tab" aria-selected={tab === 'tokens'} onClick={() => setTab('tokens')}>
                Tokens
              </button>
            </div>
            {tab === 'lists' ? (
              <ManageLists setImportList={setImportList} setListUrl={setListUrl} showImportView={() => go(CurrencyModalView.importList)} />
            ) : (
              <ManageTokens setImportToken={setImportToken} showImportView={() => go(CurrencyModalView.importToken)} />
            )}
          </>
        )}
      </div>
    </Modal_Modal>
  )
}

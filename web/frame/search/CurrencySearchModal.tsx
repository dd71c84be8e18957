import type { Currency, Token } from '../../exchange'
import { lazyPart } from '../ui/lazyPart'

export interface CurrencySearchModalProps {
  onDismiss?: () => void
  onCurrencySelect?: (c: Currency) => void
  selectedCurrency?: Currency | null
  otherSelectedCurrency?: Currency | null
  showCommonBases?: boolean
  showSearchInput?: boolean
  tokensToShow?: Record<string, Token>
}

/** The token chooser; its code (lists, search, the long virtualised list) is fetched when it first opens. */
export const CurrencySearchModal = lazyPart<CurrencySearchModalProps>(() => import('./CurrencySearchDialog').then((m) => m.CurrencySearchDialog))

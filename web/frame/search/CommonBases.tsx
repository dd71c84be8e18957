import { useMemo } from 'react'
import { Native, Token, type Currency } from '../../exchange'
import { BASES_TO_CHECK_TRADES_AGAINST } from '../chains/bases'
import type { ChainId } from '../chains/chainId'
import { CurrencyLogo } from '../tokens/CurrencyLogo'

export function CommonBases({ chainId, onSelect, selectedCurrency }: { chainId: number; onSelect: (c: Currency) => void; selectedCurrency?: Currency | null }) {
  const bases = useMemo(() => {
    const tokens = (BASES_TO_CHECK_TRADES_AGAINST[chainId as ChainId] ?? [])
      .slice(0, 7)
      .map((t) => new Token(t.chainId, t.address, t.decimals, t.symbol, t.name))
    return [Native.onChain(chainId) as Currency, ...tokens]
  }, [chainId])
  return (
    <div aria-label="common bases" style={{ display: 'flex', flexWrap: 'wrap', gap: 8 }}>
      {bases.map((c) => (
        <button
          key={c.isToken ? (c as Token).address : c.symbol}
          type="button"
          className="common-base"
          disabled={Boolean(selectedCurrency?.equals(c))}
          onClick={() => onSelect(c)}
          style={{ display: 'flex', alignItems: 'center', gap: 4, padding: '4px 8px', borderRadius: 12 }}
        >
          <CurrencyLogo currency={c as never} />
          {c.symbol}
        </button>
      ))}
    </div>
  )
}

import { Native } from '../../exchange'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import { useAddressQuery } from '../../frame/hooks/useAddressQuery'
import type { ChainId } from '../../frame/chains/chainId'
import { TOKENS } from '../../frame/chains/tokens'
import { useCurrency } from '../../frame/tokens/hooks'
import { currencyIdsFromQuery } from '../../shared/liquidity'

/** The page's currencies A and B from the repeated `currency` values, with the defaults of the liquidity pages. */
export function useClassicCurrencies() {
  const { query, isReady } = useAddressQuery()
  const { chainId } = useActiveChainId()
  const tokens = TOKENS[chainId as ChainId] ?? {}
  const [idA, idB] = currencyIdsFromQuery(isReady ? query.currency : undefined, {
    nativeSymbol: Native.onChain(chainId).symbol ?? 'PLS',
    defaultTokenB: tokens.dtoken?.address ?? tokens.usdc?.address,
  })
  const currencyA = useCurrency(idA)
  const currencyB = useCurrency(idB)
  return { idA, idB, currencyA, currencyB, isReady }
}

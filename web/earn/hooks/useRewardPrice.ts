import { useMemo } from 'react'
import { ERC20Token } from '../../exchange'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'
import type { ChainId } from '../../frame/chains/chainId'
import { TOKENS } from '../../frame/chains/tokens'
import { useStablecoinPrice } from '../../shared/prices'

/**
 * The reward token's USD price as decimal text (the APR rounds it itself),
 * or undefined while none is known or the lookup is held back (`enabled`
 * false); the farm APR then counts the price as 0.
 */
export function useRewardPrice(enabled = true): string | undefined {
  const { chainId } = useActiveChainId()
  const reward = useMemo(() => {
    const info = TOKENS[chainId as ChainId]?.gtoken
    return info ? new ERC20Token(info.chainId, info.address, info.decimals, info.symbol, info.name) : undefined
  }, [chainId])
  const price = useStablecoinPrice(reward, { enabled })
  return price ? price.toSignificant(18) : undefined
}

import { useQuery } from '@tanstack/react-query'
import { useMemo } from 'react'
import { useDispatch, useSelector } from 'react-redux'
import { getAddress, isAddress } from 'viem'
import { Native, Token } from '../../exchange'
import { getViemClients } from '../chains/clients'
import type { ChainId } from '../chains/chainId'
import { NATIVE_CURRENCY_ADDRESS } from '../chains/constants'
import { useCombinedActiveList, useOfficialsList } from '../lists/hooks'
import type { TokenAddressMap } from '../lists/tokenMap'
import { useActiveChainId } from '../chains/active/useActiveChainId'
import { addSerializedToken, removeSerializedToken, type UserState } from '../state/user'
import { deserializeToken, serializeToken } from './deserializeToken'
import { readTokenFacts } from './readToken'

type State = { user: UserState }

export function useUserAddedTokens(): Token[] {
  const { chainId } = useActiveChainId()
  const stored = useSelector((s: State) => s.user.tokens?.[chainId])
  return useMemo(() => Object.values(stored ?? {}).map(deserializeToken), [stored])
}

function registryOf(map: TokenAddressMap, chainId: number, userTokens: Token[]): Record<string, Token> {
  const out: Record<string, Token> = {}
  for (const [address, entry] of Object.entries(map[chainId] ?? {})) out[address] = entry.token
  for (const token of userTokens) out[token.address] = token
  return out
}

export function useAllTokens(): Record<string, Token> {
  const { chainId } = useActiveChainId()
  const active = useCombinedActiveList()
  const user = useUserAddedTokens()
  return useMemo(() => registryOf(active, chainId, user), [active, chainId, user])
}

export function useOfficialsAndUserAddedTokens(): Record<string, Token> {
  const { chainId } = useActiveChainId()
  const official = useOfficialsList()
  const user = useUserAddedTokens()
  return useMemo(() => registryOf(official, chainId, user), [official, chainId, user])
}

export function useIsTokenActive(token: Token | undefined | null): boolean {
  const all = useAllTokens()
  return Boolean(token && all[getAddress(token.address)])
}

export function useIsUserAddedToken(currency: { isToken?: boolean; address?: string } | undefined | null): boolean {
  const user = useUserAddedTokens()
  return Boolean(currency?.isToken && user.some((t) => t.address.toLowerCase() === currency.address?.toLowerCase()))
}

export function useAddUserToken() {
  const dispatch = useDispatch()
  return (token: Token) => dispatch(addSerializedToken({ serializedToken: serializeToken(token) }))
}

export function useRemoveUserAddedToken() {
  const dispatch = useDispatch()
  return (chainId: number, address: string) => dispatch(removeSerializedToken({ chainId, address }))
}

/**
 * The registry token for an address; a valid address on no list is read
 * from the chain (null while that read runs, undefined when it fails or the
 * text is not an address).
 */
export function Tokens_useToken(addressText?: string | null): Token | null | undefined {
  const { chainId } = useActiveChainId()
  const tokens = useAllTokens()
  const address = addressText && isAddress(addressText, { strict: false }) ? getAddress(addressText) : undefined
  const known = address ? tokens[address] : undefined
  const { data, isLoading } = useQuery({
    queryKey: ['token', chainId, address],
    queryFn: async () => {
      const facts = await readTokenFacts(getViemClients(chainId as ChainId), address!)
      return facts ?? null
    },
    enabled: Boolean(address && !known),
    staleTime: Infinity,
    retry: 1,
  })
  return useMemo(() => {
    if (!address) return undefined
    if (known) return known
    if (isLoading) return null
    if (!data) return undefined
    return new Token(chainId, address, data.decimals, data.symbol, data.name)
  }, [address, known, isLoading, data, chainId])
}

export function useCurrency(identifier?: string | null): Native | Token | null | undefined {
  const { chainId } = useActiveChainId()
  const native = useMemo(() => Native.onChain(chainId), [chainId])
  const isNative = Boolean(
    identifier && (identifier.toUpperCase() === native.symbol?.toUpperCase() || identifier.toLowerCase() === NATIVE_CURRENCY_ADDRESS.toLowerCase()),
  )
  const token = Tokens_useToken(isNative ? undefined : identifier)
  return useMemo(() => {
    if (isNative) return native
    if (token !== undefined) return token
    if (identifier && isAddress(identifier, { strict: false })) {
      const address = getAddress(identifier)
      return new Token(chainId, address, 18, `TOKEN-${address.slice(0, 8)}`, 'Unknown Token')
    }
    return undefined
  }, [isNative, native, token, identifier, chainId])
}

import { getAddress, isAddress } from 'viem'
import { deployment, tokenSettingAddress } from '../config/deployment'
import type { ListToken, TokenList } from './types'

const LOGO_HOST = deployment.services.tokenImageHost ?? 'https://tokens.velkor.example'

// Deployment key, then the facts the built-in list gives the token.
const ENTRIES: [string, string, string, number][] = [
  ['dtoken', 'DEX', 'DEX', 18],
  ['gtoken', 'ZOQ', "Zovel'", 18],
  ['plsx', 'PLSX', 'PulseX', 18],
  ['hex', 'HEX', 'HEX', 8],
  ['usdc', 'USDC', 'USDC from Eth', 6],
  ['dai', 'DAI', 'Dai from Eth', 18],
  ['im', 'IM', 'Internet Money', 18],
  ['im', 'IM', 'Internet Money', 18],
  ['inc', 'INC', 'Incentive Token', 18],
  ['groyp', 'GROYPER', 'Groyper', 18],
  ['hxb', 'HXB', 'Hex Bear', 18],
  ['wbtc', 'WBTC', 'Wrapped BTC from Ethereum', 8],
  ['wpls', 'WPLS', 'Wrapped Pulse', 18],
  ['time', 'TIME', 'T.I.M.E. Dividend', 18],
  ['weth', 'WETH', 'WETH From Ethereum', 18],
  ['pc', 'PC', 'Velkor', 18],
  ['hord', 'HORD', 'Hard Drive', 9],
]

export function buildBuiltInList(tokens: Record<string, unknown>, chainId: number): TokenList {
  const listTokens: ListToken[] = []
  for (const [key, symbol, name, decimals] of ENTRIES) {
    const raw = tokenSettingAddress(tokens[key] as never)
    if (!raw || !isAddress(raw)) continue
    const address = getAddress(raw)
    const logoURI = key === 'wpls' ? '' : key === 'weth' ? `/images/369/tokens/${address}.png` : `${LOGO_HOST}/tokens/${address}.png`
    listTokens.push({ chainId, address, symbol, name, decimals, logoURI })
  }
  return {
    name: 'Velkor Token List',
    timestamp: '2024-11-09T00:00:00+00:00',
    version: { major: 26, minor: 0, patch: 0 },
    logoURI: `${LOGO_HOST}/tokens/exe.png`,
    tokens: listTokens,
  }
}

export const BUILT_IN_LIST: TokenList = buildBuiltInList(deployment.tokens as Record<string, unknown>, deployment.chain.id)

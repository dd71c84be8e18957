export type Address = `0x${string}`

/** A token as the chain tables serialise it. */
export interface FarmToken {
  chainId: number
  address: Address
  decimals: number
  symbol: string
  name: string
  projectLink?: string
}

/** One configured farm of a chain. */
export interface FarmConfig {
  pid: number
  lpSymbol: string
  /** The staked token: a pair, or the token itself for a token-only farm. */
  lpAddress: Address
  token: FarmToken
  quoteToken: FarmToken
  /** The staked token is a pair of the earlier pair generation. */
  isV1?: boolean
  /** A single token is staked instead of an LP token. */
  isTokenOnly?: boolean
}

/** What the chain says about a farm; decimal numbers as text. */
export interface FarmPublicData {
  poolWeight: string
  multiplier: string
  tokenAmountTotal: string
  quoteTokenAmountTotal: string
  /** Raw units of the staked token. */
  lpTotalSupply: string
  lpTotalInQuoteToken: string
  tokenPriceVsQuote: string
  tokenPriceUsd: string
  quoteTokenPriceUsd: string
  /** USD per whole staked token. */
  lpTokenPrice: string
}

/** The connected wallet's position in a farm; raw integer amounts as decimal text. */
export interface FarmUserData {
  allowance: string
  tokenBalance: string
  stakedBalance: string
  earnings: string
}

export type Farm = FarmConfig & Partial<FarmPublicData> & { userData?: FarmUserData }

import { FarmDecimal, divOrZero, toDecimal, ZERO } from './decimal'
import type { FarmAmounts } from './publicReads'
import type { Address, FarmConfig, FarmPublicData } from './types'

/** How a chain prices its farms: the pair that prices the native token, and the two quote symbols priced directly. */
export interface FarmPriceReference {
  referencePair: Address | undefined
  nativeSymbol: string
  stableSymbol: string
  /** The farm whose reward-token price a token-only farm takes. */
  tokenOnlyPricePid: number
}

export function pulsePriceReference(referencePair: Address | undefined): FarmPriceReference {
  return { referencePair, nativeSymbol: 'WPLS', stableSymbol: 'USDC', tokenOnlyPricePid: 3 }
}

type PricedFarm = FarmConfig & FarmAmounts
type Prices = Pick<FarmPublicData, 'tokenPriceUsd' | 'quoteTokenPriceUsd' | 'lpTokenPrice'>

const num = (text: string | undefined) => toDecimal(text) ?? ZERO
const same = (a: string, b: string | undefined) => b !== undefined && a.toLowerCase() === b.toLowerCase()

/**
 * USD prices of every farm's token, quote token and staked token from the
 * pairs' own reserves: the native price from the reference pair, a token
 * quoted in the native or stable token directly, and one quoted in anything
 * else through the farm that prices that quote token. What cannot be derived
 * is 0, never NaN or infinity.
 */
export function getFarmsPrices<T extends PricedFarm>(farms: readonly T[], ref: FarmPriceReference): (T & Prices)[] {
  const referenceFarm = farms.find((farm) => same(farm.lpAddress, ref.referencePair))
  const nativePrice = referenceFarm ? divOrZero(new FarmDecimal(1), num(referenceFarm.tokenPriceVsQuote)) : ZERO
  const isDirect = (symbol: string) => symbol === ref.nativeSymbol || symbol === ref.stableSymbol

  const quoteFarmOf = (farm: PricedFarm): PricedFarm | undefined => {
    if (farm.isTokenOnly) return farms.find((f) => f.pid === ref.tokenOnlyPricePid)
    const symbol = farm.quoteToken.symbol
    if (isDirect(symbol)) return undefined
    return farms.find((f) => f.token.symbol === symbol && isDirect(f.quoteToken.symbol)) ?? farms.find((f) => f.token.symbol === symbol)
  }

  /** USD per unit of a farm's quote token through the farm that prices it. */
  const viaQuoteFarm = (quoteFarm: PricedFarm | undefined): FarmDecimal => {
    if (!quoteFarm) return ZERO
    if (quoteFarm.quoteToken.symbol === ref.nativeSymbol) return nativePrice.times(num(quoteFarm.tokenPriceVsQuote))
    if (quoteFarm.quoteToken.symbol === ref.stableSymbol) return num(quoteFarm.tokenPriceVsQuote)
    return ZERO
  }

  const tokenPriceOf = (farm: PricedFarm): FarmDecimal => {
    const vsQuote = num(farm.tokenPriceVsQuote)
    if (farm.quoteToken.symbol === ref.stableSymbol) return vsQuote
    if (farm.quoteToken.symbol === ref.nativeSymbol) return nativePrice.times(vsQuote)
    return vsQuote.times(viaQuoteFarm(quoteFarmOf(farm)))
  }

  const quotePriceOf = (farm: PricedFarm, tokenPrice: FarmDecimal): FarmDecimal => {
    if (farm.quoteToken.symbol === ref.stableSymbol) return new FarmDecimal(1)
    if (farm.quoteToken.symbol === ref.nativeSymbol) return nativePrice
    const price = viaQuoteFarm(quoteFarmOf(farm))
    return price.isZero() && !farm.isTokenOnly ? tokenPrice : price
  }

  const lpPriceOf = (farm: PricedFarm, tokenPrice: FarmDecimal): FarmDecimal => {
    const supply = num(farm.lpTotalSupply)
    if (!supply.gt(0) || !num(farm.lpTotalInQuoteToken).gt(0)) return ZERO
    return tokenPrice
      .times(num(farm.tokenAmountTotal))
      .times(2)
      .div(supply.div(new FarmDecimal(10).pow(18)))
  }

  // A token-only farm is priced by its reference farm's token in USD; that
  // farm's price against its own quote token would be a price in the native
  // token, not in dollars.
  const tokenOnlyPrice = (() => {
    const priceFarm = farms.find((f) => f.pid === ref.tokenOnlyPricePid && !f.isTokenOnly)
    return priceFarm ? tokenPriceOf(priceFarm) : ZERO
  })()

  return farms.map((farm) => {
    const tokenPrice = farm.isTokenOnly ? tokenOnlyPrice : tokenPriceOf(farm)
    return {
      ...farm,
      tokenPriceUsd: tokenPrice.toString(),
      quoteTokenPriceUsd: quotePriceOf(farm, tokenPrice).toString(),
      lpTokenPrice: (farm.isTokenOnly ? tokenOnlyPrice : lpPriceOf(farm, tokenPrice)).toString(),
    }
  })
}

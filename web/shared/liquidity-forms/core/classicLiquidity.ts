import { encodeFunctionData, parseAbi, type Hex } from 'viem'
import { CurrencyAmount, Pair, Percent, Price, calculateSlippageAmount, tryParseAmount, type Currency, type Token } from '../../../exchange'
import { PoolState } from '../../liquidity'
import { MintField } from './mintFormState'

export const CLASSIC_ROUTER_ABI = parseAbi([
  'function addLiquidity(address tokenA, address tokenB, uint256 amountADesired, uint256 amountBDesired, uint256 amountAMin, uint256 amountBMin, address to, uint256 deadline) returns (uint256 amountA, uint256 amountB, uint256 liquidity)',
  'function addLiquidityETH(address token, uint256 amountTokenDesired, uint256 amountTokenMin, uint256 amountETHMin, address to, uint256 deadline) payable returns (uint256 amountToken, uint256 amountETH, uint256 liquidity)',
  'function removeLiquidity(address tokenA, address tokenB, uint256 liquidity, uint256 amountAMin, uint256 amountBMin, address to, uint256 deadline) returns (uint256 amountA, uint256 amountB)',
  'function removeLiquidityETH(address token, uint256 liquidity, uint256 amountTokenMin, uint256 amountETHMin, address to, uint256 deadline) returns (uint256 amountToken, uint256 amountETH)',
])

export type ClassicKind = 'v2' | 'v1'

export interface ClassicFormState {
  independentField: MintField
  typedValue: string
  otherTypedValue: string
}

export type ClassicFormAction = { type: 'mint/typeInputMint'; field: MintField; typedValue: string; noLiquidity: boolean } | { type: 'mint/resetMintState' }

export const initialClassicFormState: Readonly<ClassicFormState> = Object.freeze({
  independentField: MintField.CURRENCY_A,
  typedValue: '',
  otherTypedValue: '',
})

export function classicFormReducer(state: ClassicFormState, action: ClassicFormAction): ClassicFormState {
  if (action.type === 'mint/resetMintState') return { ...initialClassicFormState }
  if (!action.noLiquidity) return { independentField: action.field, typedValue: action.typedValue, otherTypedValue: '' }
  if (action.field === state.independentField) return { ...state, typedValue: action.typedValue }
  // a first deposit keeps both typed texts: each sets the new pair's price
  return { independentField: action.field, typedValue: action.typedValue, otherTypedValue: state.typedValue }
}

export interface ClassicMintInputs {
  currencyA?: Currency
  currencyB?: Currency
  pairState: PoolState
  pair?: Pair | null
  totalSupply?: CurrencyAmount<Token>
  /** Which classic kind a pair to be created belongs to. */
  kind?: ClassicKind
  form: ClassicFormState
  account?: string
  balanceA?: CurrencyAmount<Currency>
  balanceB?: CurrencyAmount<Currency>
}

export interface ClassicMintInfo {
  dependentField: MintField
  noLiquidity: boolean
  parsedAmountA?: CurrencyAmount<Currency>
  parsedAmountB?: CurrencyAmount<Currency>
  price?: Price<Currency, Currency>
  liquidityMinted?: CurrencyAmount<Token>
  poolTokenPercentage?: Percent
  error?: string
  addError?: string
}

export function deriveClassicMintInfo(inputs: ClassicMintInputs): ClassicMintInfo {
  const { currencyA, currencyB, pair, totalSupply, form, account } = inputs
  const dependentField = form.independentField === MintField.CURRENCY_A ? MintField.CURRENCY_B : MintField.CURRENCY_A
  const noLiquidity =
    inputs.pairState === PoolState.NOT_EXISTS ||
    totalSupply?.quotient === 0n ||
    (inputs.pairState === PoolState.EXISTS && pair?.reserve0.quotient === 0n && pair?.reserve1.quotient === 0n)
  const [independentCurrency, dependentCurrency] = form.independentField === MintField.CURRENCY_A ? [currencyA, currencyB] : [currencyB, currencyA]
  const independentAmount = tryParseAmount(form.typedValue, independentCurrency)
  let dependentAmount: CurrencyAmount<Currency> | undefined
  if (noLiquidity) dependentAmount = tryParseAmount(form.otherTypedValue, dependentCurrency)
  else if (independentAmount && dependentCurrency && pair) {
    const quoted = pair.priceOf(independentAmount.currency.wrapped).quote(independentAmount.wrapped)
    dependentAmount = CurrencyAmount.fromRawAmount(dependentCurrency, quoted.quotient)
  }
  const [parsedAmountA, parsedAmountB] =
    form.independentField === MintField.CURRENCY_A ? [independentAmount, dependentAmount] : [dependentAmount, independentAmount]

  let price: Price<Currency, Currency> | undefined
  if (noLiquidity) {
    if (parsedAmountA && parsedAmountB) price = new Price(parsedAmountA.currency, parsedAmountB.currency, parsedAmountA.quotient, parsedAmountB.quotient)
  } else if (pair && currencyA && currencyB) {
    const wrapped = pair.priceOf(currencyA.wrapped)
    price = new Price(currencyA, currencyB, wrapped.denominator, wrapped.numerator)
  }

  let liquidityMinted: CurrencyAmount<Token> | undefined
  // a deposit that creates the pair mints from an empty supply: the pair's first share is shown too
  let mintPair = pair ?? undefined
  let supply = totalSupply
  if (!mintPair && noLiquidity && parsedAmountA && parsedAmountB && !parsedAmountA.currency.wrapped.equals(parsedAmountB.currency.wrapped)) {
    mintPair = new Pair(
      CurrencyAmount.fromRawAmount(parsedAmountA.currency.wrapped, 0n),
      CurrencyAmount.fromRawAmount(parsedAmountB.currency.wrapped, 0n),
      inputs.kind === 'v1',
    )
    supply = CurrencyAmount.fromRawAmount(mintPair.liquidityToken, 0n)
  }
  if (mintPair && supply && parsedAmountA && parsedAmountB) {
    try {
      liquidityMinted = mintPair.getLiquidityMinted(supply, parsedAmountA.wrapped, parsedAmountB.wrapped)
    } catch (error) {
      console.error(error)
    }
  }
  const poolTokenPercentage =
    liquidityMinted && supply && liquidityMinted.quotient > 0n ? new Percent(liquidityMinted.quotient, supply.add(liquidityMinted).quotient) : undefined

  let error: string | undefined
  if (!account) error = 'Connect Wallet'
  if (inputs.pairState === PoolState.INVALID) error = error ?? 'Choose a valid pair'
  if (parsedAmountA && parsedAmountB && inputs.balanceA?.quotient === 0n && inputs.balanceB?.quotient === 0n) error = error ?? 'No token balance'
  let addError: string | undefined
  if (!parsedAmountA || !parsedAmountB) addError = 'Enter an amount'
  if (parsedAmountA && inputs.balanceA && parsedAmountA.greaterThan(inputs.balanceA)) addError = `Insufficient ${currencyA?.symbol} balance`
  if (parsedAmountB && inputs.balanceB && parsedAmountB.greaterThan(inputs.balanceB)) addError = `Insufficient ${currencyB?.symbol} balance`

  return { dependentField, noLiquidity, parsedAmountA, parsedAmountB, price, liquidityMinted, poolTokenPercentage, error, addError }
}

/** The slippage, in basis points, that the minimums of a classic add or removal use. */
export function classicSlippageBps(kind: ClassicKind, slippageBps: number, noLiquidity = false): number {
  // the second factory's pairs keep 0.7% of every trade, so their minimums allow 10% more movement
  if (kind === 'v1') return Math.min(slippageBps + 1000, 10000)
  return noLiquidity ? 0 : slippageBps
}

export interface ClassicCall {
  calldata: Hex
  value: bigint
}

type Address = `0x${string}`

/** The token side and the native side when one of the two is native. */
function nativeSplit(amountA: CurrencyAmount<Currency>, amountB: CurrencyAmount<Currency>) {
  if (!amountA.currency.isNative && !amountB.currency.isNative) return undefined
  const [token, native] = amountA.currency.isNative ? [amountB, amountA] : [amountA, amountB]
  return { token, native }
}

const minimum = (amount: CurrencyAmount<Currency>, bps: number) => calculateSlippageAmount(amount, bps)[0]
const tokenAddress = (currency: Currency) => currency.wrapped.address as Address

/** `addLiquidityETH` with the native side as value when one side is native, else `addLiquidity`. */
export function classicAddCallParameters(
  amountA: CurrencyAmount<Currency>,
  amountB: CurrencyAmount<Currency>,
  options: { slippageBps: number; recipient: Address; deadline: bigint },
): ClassicCall {
  const { slippageBps: bps, recipient, deadline } = options
  const split = nativeSplit(amountA, amountB)
  if (split) {
    const { token, native } = split
    const calldata = encodeFunctionData({
      abi: CLASSIC_ROUTER_ABI,
      functionName: 'addLiquidityETH',
      args: [tokenAddress(token.currency), token.quotient, minimum(token, bps), minimum(native, bps), recipient, deadline],
    })
    return { calldata, value: native.quotient }
  }
  const calldata = encodeFunctionData({
    abi: CLASSIC_ROUTER_ABI,
    functionName: 'addLiquidity',
    args: [
      tokenAddress(amountA.currency),
      tokenAddress(amountB.currency),
      amountA.quotient,
      amountB.quotient,
      minimum(amountA, bps),
      minimum(amountB, bps),
      recipient,
      deadline,
    ],
  })
  return { calldata, value: 0n }
}

/** What burning a share of an LP balance returns of each currency (native shown for the wrapped member when asked). */
export function classicRemoveAmounts(
  pair: Pair,
  totalSupply: CurrencyAmount<Token>,
  lpBalance: CurrencyAmount<Token>,
  percent: Percent,
  currencyA: Currency,
  currencyB: Currency,
) {
  const liquidity = CurrencyAmount.fromRawAmount(pair.liquidityToken, percent.multiply(lpBalance.quotient).quotient)
  const valueOf = (currency: Currency) => CurrencyAmount.fromRawAmount(currency, pair.getLiquidityValue(currency.wrapped, totalSupply, liquidity).quotient)
  return { liquidity, amountA: valueOf(currencyA), amountB: valueOf(currencyB) }
}

/** The approved removal: `removeLiquidityETH` when a member is native, else `removeLiquidity`. */
export function classicRemoveCallParameters(
  liquidity: CurrencyAmount<Token>,
  amountA: CurrencyAmount<Currency>,
  amountB: CurrencyAmount<Currency>,
  options: { slippageBps: number; recipient: Address; deadline: bigint },
): ClassicCall {
  const { slippageBps: bps, recipient, deadline } = options
  const split = nativeSplit(amountA, amountB)
  if (split) {
    const { token, native } = split
    const calldata = encodeFunctionData({
      abi: CLASSIC_ROUTER_ABI,
      functionName: 'removeLiquidityETH',
      args: [tokenAddress(token.currency), liquidity.quotient, minimum(token, bps), minimum(native, bps), recipient, deadline],
    })
    return { calldata, value: 0n }
  }
  const calldata = encodeFunctionData({
    abi: CLASSIC_ROUTER_ABI,
    functionName: 'removeLiquidity',
    args: [
      tokenAddress(amountA.currency),
      tokenAddress(amountB.currency),
      liquidity.quotient,
      minimum(amountA, bps),
      minimum(amountB, bps),
      recipient,
      deadline,
    ],
  })
  return { calldata, value: 0n }
}

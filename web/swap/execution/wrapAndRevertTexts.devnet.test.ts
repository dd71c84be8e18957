import { beforeAll, describe, expect, test } from 'vitest'
import { createWalletClient, encodeFunctionData, http } from 'viem'
import { CurrencyAmount, Percent, Price } from '../../exchange'
import { transactionErrorToUserReadableMessage } from '../../shared/liquidity/transactionErrorMessage'
import { balanceOf, loadDevnet, type Devnet } from './devnet.fixture'
import { buildV1SwapCall, rewordV1SwapError } from './v1Swap'
import { WrapType, planWrap } from './wrap'
import type { Address } from './types'

let devnet: Devnet
let account: Address

beforeAll(() => {
  devnet = loadDevnet()
  account = devnet.json.devnet.accounts[6]
})

describe('wrap and unwrap move exactly the typed amount', () => {
  test.each([
    { name: 'wrap', wrapType: WrapType.WRAP, typed: '12.345678901234567891' },
    { name: 'unwrap', wrapType: WrapType.UNWRAP, typed: '2.5' },
  ])('$name', async ({ wrapType, typed }) => {
    const native = devnet.native
    const wrapped = native.wrapped
    const [input, output] = wrapType === WrapType.WRAP ? [native, wrapped] : [wrapped, native]
    const balance = CurrencyAmount.fromRawAmount(input, await balanceOf(devnet, input, account))
    const { plan } = planWrap({ wrapType, inputCurrency: input, typedValue: typed, balance, nativeSymbol: 'PLS', wrappedSymbol: 'WPLS' })
    expect(plan).toBeDefined()
    const amount = wrapType === WrapType.WRAP ? (plan!.call as { value: bigint }).value : (plan!.call.args[0] as bigint)
    expect(amount).toBe(wrapType === WrapType.WRAP ? 12_345_678_901_234_567_891n : 2_500_000_000_000_000_000n)
    const before = [await balanceOf(devnet, wrapped, account), await balanceOf(devnet, native, account)]
    const wallet = createWalletClient({ account, transport: http(devnet.rpcUrl) })
    const data = encodeFunctionData({ abi: plan!.call.abi, functionName: plan!.call.functionName, args: plan!.call.args } as never)
    const hash = await wallet.sendTransaction({ chain: null, to: wrapped.address, data, value: wrapType === WrapType.WRAP ? amount : undefined })
    const receipt = await devnet.client.waitForTransactionReceipt({ hash })
    const gas = receipt.gasUsed * receipt.effectiveGasPrice
    const wrappedDelta = (await balanceOf(devnet, wrapped, account)) - before[0]
    const nativeDelta = (await balanceOf(devnet, native, account)) - before[1] + gas
    expect([wrappedDelta, nativeDelta]).toEqual(wrapType === WrapType.WRAP ? [amount, -amount] : [-amount, amount])
  })

  test('an unwrap above the balance is stopped before the wallet with the balance text', async () => {
    const wrapped = devnet.native.wrapped
    const balance = CurrencyAmount.fromRawAmount(wrapped, await balanceOf(devnet, wrapped, account))
    const above = CurrencyAmount.fromRawAmount(wrapped, balance.quotient + 1n).toExact()
    expect(planWrap({ wrapType: WrapType.UNWRAP, inputCurrency: wrapped, typedValue: above, balance, nativeSymbol: 'PLS', wrappedSymbol: 'WPLS' })).toEqual({
      inputError: 'Insufficient WPLS balance',
    })
  })
})

describe('reverts from the deployed routers read as the user texts', () => {
  test('a V1 swap past its deadline: the readable text keeps the router’s own reason, and the V1 rewording applies', async () => {
    const wpls = devnet.native.wrapped
    const btc = devnet.token('btc')
    const quote = {
      isV1: true as const,
      inputAmount: CurrencyAmount.fromRawAmount(devnet.native, 10n ** 18n),
      outputAmount: CurrencyAmount.fromRawAmount(btc, 1000n),
      route: [devnet.native, btc] as [typeof devnet.native, typeof btc],
      executionPrice: new Price(devnet.native, btc, 1n, 1n),
      priceImpact: new Percent(0n),
    }
    const block = await devnet.client.getBlock()
    // built as if the clock were behind the chain, so the router sees a passed deadline
    const call = buildV1SwapCall({
      quote,
      recipient: account,
      deadline: block.timestamp - 5n,
      slippageBps: 50,
      nowSeconds: Number(block.timestamp) - 100,
      wrappedNative: wpls.address,
    })
    const data = encodeFunctionData({ abi: call.abi, functionName: call.functionName, args: call.args } as never)
    const error = await devnet.client.estimateGas({ account, to: devnet.json.contracts.v1Router as Address, data, value: call.value }).catch((e: unknown) => e)
    const readable = transactionErrorToUserReadableMessage(error)
    expect(readable).toMatch(
      /^The transaction could not be sent because the deadline has passed\. Please check that your transaction deadline is not too low\. \(\w+Router: EXPIRED\)$/,
    )
    expect(rewordV1SwapError(error, 50)).toBe('Transaction expired. The deadline has passed. Please try again.')
  })

  test('a revert without a reason is shown as the chain words it', async () => {
    const error = await devnet.client.estimateGas({ account, to: devnet.router, data: '0xdeadbeef' }).catch((e: unknown) => e)
    expect(transactionErrorToUserReadableMessage(error)).toBe('Unknown error: "execution reverted". Try increasing your slippage tolerance.')
  })
})

import { readFileSync } from 'node:fs'
import { createPublicClient, getAddress, http, parseAbi, type PublicClient } from 'viem'
import { beforeAll, describe, expect, test } from 'vitest'
import { CurrencyAmount, ERC20Token, getPairAddress, type Token } from '../../exchange'
import { chainSettingsFromDeployment, configureChainSettings } from '../../exchange/chainSettings'
import { pairFromReserves } from '../liquidity/pairFromReserves'
import { fetchDexscreenerChart } from './dexscreener/chartPoints'
import { fetchNativeUsdPrice } from './dexscreener/nativePrice'
import { fetchDexscreenerPairData } from './dexscreener/pairData'
import { usdPriceFromPairs } from './usdPriceFromPairs'

// Runs only under shared/scripts/test.sh, which starts a devnet with its analytics service.
const { DEVNET_SETTINGS: settingsFile, DEVNET_RPC_URL: rpc, DEVNET_ANALYTICS_URL: analytics } = process.env
if (!settingsFile || !rpc || !analytics) throw new Error('run through shared/scripts/test.sh: it starts the devnet with its analytics service')

const erc20 = parseAbi(['function decimals() view returns (uint8)', 'function symbol() view returns (string)'])
const pairAbi = parseAbi(['function getReserves() view returns (uint112, uint112, uint32)'])
const client = createPublicClient({ transport: http(rpc) }) as PublicClient
const addressOf = (entry: unknown) => getAddress(typeof entry === 'string' ? entry : (entry as { address: string }).address)

async function tokenAt(address: `0x${string}`): Promise<Token> {
  const [decimals, symbol] = await Promise.all([
    client.readContract({ address, abi: erc20, functionName: 'decimals' }),
    client.readContract({ address, abi: erc20, functionName: 'symbol' }),
  ])
  return new ERC20Token(369, address, decimals, symbol, symbol)
}

describe('dollar prices against the devnet', () => {
  let wpls: Token
  let usdc: Token
  let dai: Token

  beforeAll(async () => {
    const settings = JSON.parse(readFileSync(settingsFile, 'utf8'))
    configureChainSettings(chainSettingsFromDeployment(settings))
    ;[wpls, usdc, dai] = await Promise.all([
      tokenAt(addressOf(settings.tokens.wpls)),
      tokenAt(addressOf(settings.tokens.usdc)),
      tokenAt(addressOf(settings.tokens.dai)),
    ])
  })

  async function pairOnChain(a: Token, b: Token) {
    const reserves = await client.readContract({ address: getPairAddress(a, b, true), abi: pairAbi, functionName: 'getReserves' }).catch(() => undefined)
    return reserves ? pairFromReserves(a, b, reserves) : null
  }

  test('the service prices the native token as the chain’s wrapped native / USDC pair does', async () => {
    const onChain = usdPriceFromPairs(wpls, usdc, wpls, [null, null, await pairOnChain(wpls, usdc)])
    expect(onChain).toBeDefined()
    const oneUnitInUsdc = Number(onChain!.quote(CurrencyAmount.fromRawAmount(wpls, 10n ** BigInt(wpls.decimals))).toExact())
    const fromService = await fetchNativeUsdPrice(fetch, analytics, 369, wpls.address, usdc.address)
    expect(fromService).toBeGreaterThan(0)
    expect(Math.abs(fromService - oneUnitInUsdc) / oneUnitInUsdc).toBeLessThan(1e-6)
  })

  test('the chart: 96 points a quarter-hour apart, ending near the service’s price', async () => {
    const points = await fetchDexscreenerChart({ fetch, now: Date.now, random: () => 0.5 }, analytics, dai.address, 369)
    expect(points).toHaveLength(96)
    expect(points[95].time - points[0].time).toBe(95 * 900)
    const price = Number((await fetchDexscreenerPairData(fetch, analytics, dai.address, 369)).priceUsd)
    expect(Math.abs(points[95].value - price) / price).toBeLessThan(0.1)
  })

  test('a token the service does not know gives the empty-state failure', async () => {
    await expect(
      fetchDexscreenerChart({ fetch, now: Date.now, random: Math.random }, analytics, '0x00000000000000000000000000000000000000d1', 369),
    ).rejects.toThrow('No pair data found on PulseChain')
  })
})

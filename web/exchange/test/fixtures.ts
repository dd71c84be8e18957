import { ChainSettings, configureChainSettings, chainSettingsFromDeployment } from '../chainSettings'
import { CurrencyAmount } from '../fractions/currencyAmount'
import { Token } from '../currency/token'
import { ERC20Token } from '../currency/erc20Token'

export const CHAIN_ID = 369

/** Settings with made-up but well-formed deployment values, so address derivation can run. */
export const TEST_SETTINGS: ChainSettings = {
  ...chainSettingsFromDeployment({ chain: { id: CHAIN_ID }, contracts: { wrappedNative: '0xA1077a294dDE1B09bB078844df40758a5D0f9a27' } }),
  v1Factory: '0x1111111111111111111111111111111111111111',
  v1PairInitCodeHash: '0x96e8ac4277198ff8b6f785478aa9a39f403cb768dd02cbee326c3e7da348845f',
  v2Factory: '0x2222222222222222222222222222222222222222',
  v2PairInitCodeHash: '0x1f0a5f1d9c1b4bfa59c5b5f6d2f6a1d6c8b4e4a1d1f0c6f2e6c4b8a1f3e2d1c0',
  v3PoolDeployer: '0x3333333333333333333333333333333333333333',
  v3PoolInitCodeHash: '0xe34f199b19b2b4f47f68442619d555527d244f78a3297ea89325f843f87b8b54',
}

export function useTestSettings(): void {
  configureChainSettings(TEST_SETTINGS)
}

export const token0 = new ERC20Token(CHAIN_ID, '0x0000000000000000000000000000000000000001', 18, 't0', 'token0')
export const token1 = new ERC20Token(CHAIN_ID, '0x0000000000000000000000000000000000000002', 18, 't1', 'token1')
export const token2 = new ERC20Token(CHAIN_ID, '0x0000000000000000000000000000000000000003', 6, 't2', 'token2')
export const token3 = new ERC20Token(CHAIN_ID, '0x0000000000000000000000000000000000000004', 8, 't3', 'token3')

export function amount(token: Token, raw: bigint | number | string): CurrencyAmount<Token> {
  return CurrencyAmount.fromRawAmount(token, raw)
}

export const E18 = 10n ** 18n

import { getAddress } from 'viem'
import { ERC20Token, Native } from '../../exchange'
import { configureChainSettings, getChainSettings } from '../../exchange/chainSettings'
import { TEST_SETTINGS } from '../../exchange/test/fixtures'

// Pure tests bring made-up chain settings unless a devnet test installed real ones first.
if (!getChainSettings(369)) configureChainSettings(TEST_SETTINGS)

/** Currencies of the shared components' tests. */
export const PLS = Native.onChain(369)
export const WPLS = PLS.wrapped
export const USDC = new ERC20Token(369, getAddress('0x15d38573d2feeb82e7ad5187ab8c1d52810b1f07'), 6, 'USDC', 'USD Coin')
export const DEX = new ERC20Token(369, getAddress('0x00000000000000000000000000000000000000d1'), 18, 'DEX', 'DEX')
export const LONG = new ERC20Token(369, getAddress('0x00000000000000000000000000000000000000d2'), 18, 'ABCDEFGHIJK', 'Long symbol')

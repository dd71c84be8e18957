// What the seed puts on the chain. Pure data: changing the order of any
// list changes addresses, token ids or pids.

/** Classic pairs as [token key, token key, dollars per side]. */
export const V2_PAIRS = [
  // The front end's pinned pairs.
  ['wpls', 'dtoken', 500_000],
  ['usdc', 'wpls', 500_000],
  ['dtoken', 'dai', 200_000],
  // Farm pairs.
  ['dtoken', 'gtoken', 150_000],
  ['dtoken', 'usdc', 200_000],
  ['dtoken', 'pepe', 50_000],
  ['wpls', 'gtoken', 200_000],
  ['wpls', 'weth', 300_000],
  ['wpls', 'hex', 150_000],
  ['dtoken', 'groyp', 40_000],
  ['wpls', 'pwbtc', 100_000],
  // Among the routing bases and the other built-in tokens.
  ['wpls', 'dai', 200_000],
  ['usdc', 'dai', 300_000],
  ['usdc', 'usdt', 300_000],
  ['wpls', 'usdt', 100_000],
  ['weth', 'usdc', 300_000],
  ['wbtc', 'wpls', 100_000],
  ['wbtc', 'usdc', 100_000],
  ['wpls', 'hord', 50_000],
  ['hex', 'dai', 50_000],
  ['dtoken', 'hord', 30_000],
  ['wpls', 'bytes32token', 20_000],
];

/** Pairs of the earlier generation. `btc` trades nowhere else. */
export const V1_PAIRS = [
  ['wpls', 'gtoken', 100_000],
  ['wpls', 'dtoken', 50_000],
  ['usdc', 'wpls', 50_000],
  ['wpls', 'btc', 80_000],
];

/** Pairs of an outside exchange whose LP token one farm accepts. */
export const OUTSIDE_PAIRS = [['wpls', 'groyp', 60_000]];

/**
 * Concentrated pools: [token key, token key, fee, positions]. A position is
 * a full range or a price band relative to the pool price ([-0.2, 0.2] is
 * 20 % either side; a band wholly above or below holds one token), with the
 * dollars put in. Overlapping bands make swaps cross initialised ticks, and
 * the same pair on several tiers fragments liquidity so splitting pays.
 */
export const V3_POOLS = [
  ['wpls', 'usdc', 500, [{ full: true, usd: 100_000 }, { band: [-0.2, 0.2], usd: 150_000 }, { band: [-0.03, 0.03], usd: 100_000 }]],
  ['wpls', 'usdc', 2500, [{ full: true, usd: 80_000 }, { band: [-0.1, 0.1], usd: 80_000 }]],
  ['wpls', 'usdc', 10000, [{ full: true, usd: 50_000 }, { band: [-0.5, 0.5], usd: 50_000 }]],
  ['usdc', 'usdt', 100, [{ full: true, usd: 20_000 }, { band: [-0.005, 0.005], usd: 200_000 }, { band: [-0.001, 0.001], usd: 200_000 }]],
  ['usdc', 'dai', 100, [{ band: [-0.005, 0.005], usd: 100_000 }, { band: [-0.002, 0.002], usd: 100_000 }]],
  ['wpls', 'dtoken', 2500, [{ full: true, usd: 100_000 }, { band: [-0.15, 0.15], usd: 100_000 }, { band: [-0.02, 0.02], usd: 50_000 }, { band: [0.05, 0.25], usd: 40_000 }]],
  ['wpls', 'dtoken', 10000, [{ full: true, usd: 50_000 }, { band: [-0.3, 0.3], usd: 50_000 }]],
  ['weth', 'usdc', 500, [{ full: true, usd: 100_000 }, { band: [-0.1, 0.1], usd: 100_000 }, { band: [-0.02, 0.02], usd: 100_000 }]],
  ['dtoken', 'usdc', 2500, [{ full: true, usd: 50_000 }, { band: [-0.1, 0.1], usd: 50_000 }, { band: [-0.25, -0.05], usd: 30_000 }]],
  ['wpls', 'hex', 10000, [{ full: true, usd: 50_000 }, { band: [-0.4, 0.4], usd: 50_000 }]],
  ['dtoken', 'gtoken', 10000, [{ full: true, usd: 40_000 }, { band: [-0.25, 0.25], usd: 30_000 }]],
  ['wpls', 'weth', 500, [{ full: true, usd: 50_000 }, { band: [-0.1, 0.1], usd: 50_000 }]],
];

/** Fee tiers that the pool deployer does not enable by itself: [fee, tick spacing]. */
export const EXTRA_FEE_TIERS = [
  [100, 1],
  [2500, 50],
];

/** Fee tiers the pool deployer enables by itself that this exchange does not have. */
export const REMOVED_FEE_TIERS = [[3000, 60]];

export const TICK_SPACINGS = { 100: 1, 500: 10, 2500: 50, 10000: 200 };

/** Reward of the farm master contract, whole ZOQ per second. */
export const ZOQ_PER_SECOND = 1n;
/** Reward of the position farm, shared by the liquidity staked in it. */
export const POSITION_ZOQ_PER_SECOND = 1n;

/**
 * Farms in pid order (the master contract numbers pools as they are added).
 * `lp` names the staked token: a pair of a pair source, or a single token.
 */
export const FARMS = [
  { pid: 0, lpSymbol: 'DEX', lp: { token: 'dtoken' }, allocPoint: 0, isTokenOnly: true },
  { pid: 1, lpSymbol: 'PLS-DEX LP', lp: { source: 'v2', pair: ['wpls', 'dtoken'] }, quoteToken: 'wpls', token: 'dtoken', allocPoint: 4000 },
  { pid: 2, lpSymbol: 'DEX-ZOQ LP', lp: { source: 'v2', pair: ['dtoken', 'gtoken'] }, quoteToken: 'dtoken', token: 'gtoken', allocPoint: 3000 },
  { pid: 3, lpSymbol: 'PLS-ZOQ LP', lp: { source: 'v2', pair: ['wpls', 'gtoken'] }, quoteToken: 'wpls', token: 'gtoken', allocPoint: 2000 },
  { pid: 4, lpSymbol: 'PLS-PWBTC LP', lp: { source: 'v2', pair: ['wpls', 'pwbtc'] }, quoteToken: 'wpls', token: 'pwbtc', allocPoint: 300 },
  { pid: 5, lpSymbol: 'PLS-WETH LP', lp: { source: 'v2', pair: ['wpls', 'weth'] }, quoteToken: 'wpls', token: 'weth', allocPoint: 500 },
  { pid: 6, lpSymbol: 'PLS-USDC LP', lp: { source: 'v2', pair: ['wpls', 'usdc'] }, quoteToken: 'wpls', token: 'usdc', allocPoint: 1000 },
  { pid: 7, lpSymbol: 'PLS-HEX LP', lp: { source: 'v2', pair: ['wpls', 'hex'] }, quoteToken: 'wpls', token: 'hex', allocPoint: 500 },
  { pid: 8, lpSymbol: 'DEX-USDC LP', lp: { source: 'v2', pair: ['dtoken', 'usdc'] }, quoteToken: 'dtoken', token: 'usdc', allocPoint: 1000 },
  { pid: 9, lpSymbol: 'PLS-ZOQ-v1-1% LP', lp: { source: 'v1', pair: ['wpls', 'gtoken'] }, quoteToken: 'wpls', token: 'gtoken', allocPoint: 200, isV1: true },
  { pid: 10, lpSymbol: 'DEX-GROYPER LP', lp: { source: 'v2', pair: ['dtoken', 'groyp'] }, quoteToken: 'dtoken', token: 'groyp', allocPoint: 300 },
  { pid: 11, lpSymbol: 'PLS-GROYPER-PLSX-PLP', lp: { source: 'outside', pair: ['wpls', 'groyp'] }, quoteToken: 'wpls', token: 'groyp', allocPoint: 100 },
  { pid: 12, lpSymbol: 'DEX-PEPE LP', lp: { source: 'v2', pair: ['dtoken', 'pepe'] }, quoteToken: 'dtoken', token: 'pepe', allocPoint: 400 },
];

/** Part of the deployer's LP tokens staked in each farm, in percent. */
export const FARM_STAKE_PERCENT = 40n;

/** LP tokens handed to the burn contracts: [pair source, pair, percent of the deployer's LP]. */
export const BURN_HOLDINGS = [
  ['v2', ['usdc', 'wpls'], 5n],
  ['v2', ['dtoken', 'gtoken'], 5n],
  ['v2', ['wpls', 'hex'], 5n],
  ['v2', ['usdc', 'dai'], 5n],
  ['v2', ['weth', 'usdc'], 5n],
  ['v2', ['wpls', 'hord'], 5n],
  ['v1', ['wpls', 'gtoken'], 10n],
  ['v1', ['usdc', 'wpls'], 10n],
  ['v1', ['wpls', 'btc'], 10n],
];

/** Dollars of every token given to each funded dev account, and to the deployer for the seed. */
export const ACCOUNT_TOKEN_USD = 1_000_000;
export const DEPLOYER_TOKEN_USD = 20_000_000;

/**
 * A token that burns `feeBps` of every transfer not from or to the deployer,
 * and the dollars put in each side of its one V2 pair against WPLS. Both are
 * deployed after everything else, so no earlier address moves.
 */
export const FEE_TOKEN = { key: 'fot', symbol: 'FOT', name: 'Fee On Transfer', decimals: 18, feeBps: 100, usd: '0.01' };
export const FEE_TOKEN_PAIR_USD = 50_000;

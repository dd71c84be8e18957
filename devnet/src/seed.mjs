// Seeds the deployed exchange: balances, classic pairs of three factories,
// concentrated pools with positions at several ranges, farms and the burn
// contracts' LP holdings. Returns what it created, for the settings file.
import { maxUint256 } from 'viem';
import { read, Sender } from './chain.mjs';
import { amountForUsd, fullRange, sqrtPriceX96, tickAtPrice } from './amounts.mjs';
import { TOKENS, tokenInfo } from './tokens.mjs';
import { CLASSIC_KINDS } from './deploy.mjs';
import {
  ACCOUNT_TOKEN_USD,
  BURN_HOLDINGS,
  DEPLOYER_TOKEN_USD,
  FARM_STAKE_PERCENT,
  FEE_TOKEN,
  FEE_TOKEN_PAIR_USD,
  FARMS,
  OUTSIDE_PAIRS,
  TICK_SPACINGS,
  V1_PAIRS,
  V2_PAIRS,
  V3_POOLS,
} from './plan.mjs';

// Far beyond any block time the chain will reach.
const DEADLINE = 2n ** 48n;
/** Dev account that receives one position of every pool, besides the deployer. */
const POSITION_HOLDER_INDEX = 1;

/** Tokens ordered as a pair or pool orders them (by address). */
export function sortByAddress(tokens, keyA, keyB) {
  return BigInt(tokens[keyA]) < BigInt(tokens[keyB]) ? [keyA, keyB] : [keyB, keyA];
}

async function fundAccounts(ctx, accounts) {
  const { reader, artifacts: a, tokens } = ctx;
  for (const [index, account] of accounts.entries()) {
    const usd = index === 0 ? DEPLOYER_TOKEN_USD : ACCOUNT_TOKEN_USD;
    for (const t of TOKENS) {
      const amount = amountForUsd(t, usd);
      if (t.key === 'wpls') {
        await new Sender(reader, account, ctx.sender.batch).write(tokens.wpls, a.WETH9.abi, 'deposit', [], { value: amount });
      } else {
        await ctx.sender.write(tokens[t.key], a.TestToken.abi, 'mint', [account, amount]);
      }
    }
  }
}

async function approveAll(ctx, spenders) {
  for (const t of TOKENS) {
    for (const spender of spenders) {
      await ctx.sender.write(ctx.tokens[t.key], ctx.artifacts.TestToken.abi, 'approve', [spender, maxUint256]);
    }
  }
}

async function seedPairs(ctx, source, { factory, router }, pairs) {
  const { sender, artifacts: a, tokens } = ctx;
  const names = CLASSIC_KINDS[source];
  const seeded = [];
  for (const [keyA, keyB, usd] of pairs) {
    const args = [tokens[keyA], tokens[keyB], amountForUsd(tokenInfo(keyA), usd), amountForUsd(tokenInfo(keyB), usd), 0n, 0n, sender.from, DEADLINE];
    await sender.write(router, a[names.router].abi, 'addLiquidity', args);
  }
  await sender.flush();
  for (const [keyA, keyB] of pairs) {
    const address = await read(ctx.reader, factory, a[names.factory].abi, 'getPair', [tokens[keyA], tokens[keyB]]);
    seeded.push({ source, tokens: sortByAddress(tokens, keyA, keyB), address });
  }
  return seeded;
}

/** Tick range of a planned position around the pool's price. */
export function positionTicks(position, price, spacing) {
  const widest = fullRange(spacing);
  if (position.full) return widest;
  const [below, above] = position.band;
  let tickLower = Math.max(tickAtPrice(price * (1 + below), spacing), widest.tickLower);
  let tickUpper = Math.min(tickAtPrice(price * (1 + above), spacing), widest.tickUpper);
  if (tickUpper <= tickLower) tickUpper = tickLower + spacing;
  return { tickLower, tickUpper };
}

async function seedPools(ctx, accounts) {
  const { sender, artifacts: a, tokens, contracts } = ctx;
  const npm = a.NonfungiblePositionManager.abi;
  const pools = [];
  let nextTokenId = 1;
  for (const [keyA, keyB, fee, positions] of V3_POOLS) {
    const [key0, key1] = sortByAddress(tokens, keyA, keyB);
    // Price the pool at the tokens' dollar prices.
    const unit0 = amountForUsd(tokenInfo(key0), 1000);
    const unit1 = amountForUsd(tokenInfo(key1), 1000);
    await sender.write(contracts.positionManager, npm, 'createAndInitializePoolIfNecessary', [tokens[key0], tokens[key1], fee, sqrtPriceX96(unit0, unit1)]);
    const price = Number(unit1) / Number(unit0);
    const spacing = TICK_SPACINGS[fee];
    const pool = { tokens: [key0, key1], fee, address: null, positions: [] };
    for (const [index, position] of positions.entries()) {
      const { tickLower, tickUpper } = positionTicks(position, price, spacing);
      const owner = index === positions.length - 1 ? accounts[POSITION_HOLDER_INDEX] : sender.from;
      const half = position.usd / 2;
      await sender.write(contracts.positionManager, npm, 'mint', [
        {
          token0: tokens[key0],
          token1: tokens[key1],
          fee,
          tickLower,
          tickUpper,
          amount0Desired: amountForUsd(tokenInfo(key0), half),
          amount1Desired: amountForUsd(tokenInfo(key1), half),
          amount0Min: 0n,
          amount1Min: 0n,
          recipient: owner,
          deadline: DEADLINE,
        },
      ]);
      pool.positions.push({ tokenId: nextTokenId++, owner, tickLower, tickUpper });
    }
    pools.push(pool);
  }
  await sender.flush();
  for (const pool of pools) {
    const [t0, t1] = pool.tokens.map((k) => tokens[k]);
    pool.address = await read(ctx.reader, contracts.v3Factory, a.UniswapV3Factory.abi, 'getPool', [t0, t1, pool.fee]);
  }
  return pools;
}

function findPair(pairs, source, [keyA, keyB]) {
  const pair = pairs.find((p) => p.source === source && p.tokens.includes(keyA) && p.tokens.includes(keyB) && keyA !== keyB);
  if (!pair) throw new Error(`no ${source} pair ${keyA}/${keyB} in the seed plan`);
  return pair.address;
}

async function percentOfBalance(ctx, token, percent) {
  const balance = await read(ctx.reader, token, ctx.artifacts.TestToken.abi, 'balanceOf', [ctx.sender.from]);
  return (balance * percent) / 100n;
}

async function seedFarms(ctx, pairs) {
  const { sender, artifacts: a, tokens, contracts } = ctx;
  const farms = [];
  for (const farm of FARMS) {
    const lpAddress = farm.lp.token ? tokens[farm.lp.token] : findPair(pairs, farm.lp.source, farm.lp.pair);
    await sender.write(contracts.masterChef, a.FarmMaster.abi, 'add', [BigInt(farm.allocPoint), lpAddress]);
    await sender.write(lpAddress, a.TestToken.abi, 'approve', [contracts.masterChef, maxUint256]);
    const stake = await percentOfBalance(ctx, lpAddress, farm.lp.token ? 1n : FARM_STAKE_PERCENT);
    await sender.write(contracts.masterChef, a.FarmMaster.abi, 'deposit', [BigInt(farm.pid), stake]);
    const { lp, ...rest } = farm;
    farms.push({ ...rest, lpAddress, staked: stake.toString() });
  }
  await sender.flush();
  return farms;
}

async function seedBurnHoldings(ctx, pairs) {
  const { sender, artifacts: a, contracts } = ctx;
  const bySource = { v2: contracts.burnContracts[0].address, v1: contracts.burnContracts[1].address };
  const holdings = [];
  for (const [source, pair, percent] of BURN_HOLDINGS) {
    const lpAddress = findPair(pairs, source, pair);
    const amount = await percentOfBalance(ctx, lpAddress, percent);
    await sender.write(lpAddress, a.TestToken.abi, 'transfer', [bySource[source], amount]);
    holdings.push({ burnContract: bySource[source], pair: lpAddress, amount: amount.toString() });
  }
  await sender.flush();
  return holdings;
}

/**
 * Seeds the chain. `ctx` = { reader, sender (deployer), artifacts, tokens,
 * contracts }; `accounts` = funded dev accounts, deployer first. Works with
 * a batching sender: every phase is mined before the reads that follow it.
 */
export async function seedExchange(ctx, accounts) {
  const c = ctx.contracts;
  await fundAccounts(ctx, accounts);
  await approveAll(ctx, [c.v1Router, c.v2Router, c.outsideV2Router, c.positionManager]);
  await ctx.sender.flush();
  const pairs = [
    ...(await seedPairs(ctx, 'v2', { factory: c.v2Factory, router: c.v2Router }, V2_PAIRS)),
    ...(await seedPairs(ctx, 'v1', { factory: c.v1Factory, router: c.v1Router }, V1_PAIRS)),
    ...(await seedPairs(ctx, 'outside', { factory: c.outsideV2Factory, router: c.outsideV2Router }, OUTSIDE_PAIRS)),
  ];
  const pools = await seedPools(ctx, accounts);
  const farms = await seedFarms(ctx, pairs);
  const burnHoldings = await seedBurnHoldings(ctx, pairs);
  return { pairs, pools, farms, burnHoldings };
}

/**
 * Deploys the token that burns part of each transfer, with its whole supply
 * at the deployer, and seeds its V2 pair against native PLS. Runs after the
 * rest of the seed: its address is the deployer's next, and nothing deployed
 * earlier moves. Returns its settings entry and its pair.
 */
export async function seedFeeToken(ctx) {
  const { sender, artifacts: a, contracts } = ctx;
  const { key, symbol, name, decimals, feeBps } = FEE_TOKEN;
  const supply = amountForUsd(FEE_TOKEN, DEPLOYER_TOKEN_USD);
  const address = await sender.deploy(a.FeeOnTransferToken, [name, symbol, BigInt(feeBps), supply], 'FeeOnTransferToken');
  await sender.write(address, a.FeeOnTransferToken.abi, 'approve', [contracts.v2Router, maxUint256]);
  const token = amountForUsd(FEE_TOKEN, FEE_TOKEN_PAIR_USD);
  const native = amountForUsd(tokenInfo('wpls'), FEE_TOKEN_PAIR_USD);
  await sender.write(contracts.v2Router, a.VelkorRouter.abi, 'addLiquidityETH', [address, token, 0n, 0n, sender.from, DEADLINE], { value: native });
  await sender.flush();
  const pair = await read(ctx.reader, contracts.v2Factory, a.VelkorFactory.abi, 'getPair', [address, contracts.wrappedNative]);
  const keys = BigInt(address) < BigInt(contracts.wrappedNative) ? [key, 'wpls'] : ['wpls', key];
  return {
    token: { address, symbol, name, decimals },
    feeOnTransfer: { token: key, feeBps, exempt: sender.from, pairs: [{ source: 'v2', tokens: keys, address: pair }] },
  };
}

// Deploys the exchange's contracts in a fixed order from the first dev
// account, so every start gives the same addresses.
import { encodeAbiParameters, stringToHex, keccak256, parseUnits } from 'viem';
import { TOKENS } from './tokens.mjs';
import { EXTRA_FEE_TIERS, POSITION_ZOQ_PER_SECOND, REMOVED_FEE_TIERS, ZOQ_PER_SECOND } from './plan.mjs';

export const MULTICALL3_ADDRESS = '0xcA11bde05977b3631167028862bE2a173976CA11';

/** Puts our Multicall3-compatible code at the address every client expects. */
export async function installMulticall3(reader, artifacts, address = MULTICALL3_ADDRESS) {
  await reader.request({ method: 'anvil_setCode', params: [address, artifacts.Multicall3.deployedBytecode] });
  // Mine a block so reads at later blocks all see the code; read clients
  // refuse batched reads at blocks before this one.
  await reader.request({ method: 'evm_mine', params: [] });
  return Number(await reader.request({ method: 'eth_blockNumber', params: [] }));
}

async function deployTokens(sender, a) {
  const tokens = {};
  for (const t of TOKENS) {
    if (t.key === 'wpls') tokens.wpls = await sender.deploy(a.WETH9, [], 'WETH9');
    else if (t.bytes32) {
      tokens[t.key] = await sender.deploy(a.Bytes32Token, [stringToHex(t.name, { size: 32 }), stringToHex(t.symbol, { size: 32 })], t.key);
    } else tokens[t.key] = await sender.deploy(a.TestToken, [t.name, t.symbol, t.decimals], t.key);
  }
  return tokens;
}

/**
 * The contracts of each classic pair source: the exchange's two pair kinds
 * are ours; the outside exchange keeps the published 0.3 % pairs.
 */
export const CLASSIC_KINDS = {
  v1: { factory: 'VelkorV1Factory', router: 'VelkorV1Router', pair: 'VelkorV1Pair' },
  v2: { factory: 'VelkorFactory', router: 'VelkorRouter', pair: 'VelkorPair' },
  outside: { factory: 'UniswapV2Factory', router: 'UniswapV2Router02', pair: 'UniswapV2Pair' },
};

async function deployClassic(sender, a, kind, feeToSetter, wpls) {
  const names = CLASSIC_KINDS[kind];
  const factory = await sender.deploy(a[names.factory], [feeToSetter], names.factory);
  const router = await sender.deploy(a[names.router], [factory, wpls], names.router);
  return { factory, router, pairInitCodeHash: keccak256(a[names.pair].bytecode) };
}

// Storage slot of the concentrated-liquidity factory's fee → tick spacing
// mapping (after the deployer's three-slot parameters and the owner).
const FEE_TICK_SPACING_SLOT = 4n;

/**
 * The published concentrated-liquidity factory enables a tier this exchange
 * does not have, and it has no call to disable one: the mapping entry is
 * cleared on the node. Its code, and so the pool init-code hash the
 * periphery expects, stays the published one.
 */
export async function removeFeeTiers(reader, factory, tiers) {
  for (const [fee, spacing] of tiers) {
    const slot = keccak256(encodeAbiParameters([{ type: 'uint24' }, { type: 'uint256' }], [fee, FEE_TICK_SPACING_SLOT]));
    const stored = BigInt(await reader.request({ method: 'eth_getStorageAt', params: [factory, slot, 'latest'] }));
    if (stored !== BigInt(spacing)) {
      throw new Error(`fee tier ${fee}: expected tick spacing ${spacing} in storage slot ${slot}, found ${stored}`);
    }
    await reader.request({ method: 'anvil_setStorageAt', params: [factory, slot, `0x${'0'.repeat(64)}`] });
  }
}

/**
 * Deploys everything and returns { tokens, contracts } with addresses by
 * role. Expects Multicall3 to be installed already.
 */
export async function deployExchange(sender, artifacts) {
  const a = artifacts;
  const deployer = sender.from;
  const tokens = await deployTokens(sender, a);
  const v1 = await deployClassic(sender, a, 'v1', deployer, tokens.wpls);
  const v2 = await deployClassic(sender, a, 'v2', deployer, tokens.wpls);
  const outside = await deployClassic(sender, a, 'outside', deployer, tokens.wpls);

  const v3Factory = await sender.deploy(a.UniswapV3Factory, [], 'UniswapV3Factory');
  for (const [fee, spacing] of EXTRA_FEE_TIERS) {
    await sender.write(v3Factory, a.UniswapV3Factory.abi, 'enableFeeAmount', [fee, spacing]);
  }
  const positionDescriptor = await sender.deploy(a.PositionDescriptor, [], 'PositionDescriptor');
  const positionManager = await sender.deploy(a.NonfungiblePositionManager, [v3Factory, tokens.wpls, positionDescriptor], 'NonfungiblePositionManager');
  const v3Quoter = await sender.deploy(a.QuoterV2, [v3Factory, tokens.wpls], 'QuoterV2');
  const tickLens = await sender.deploy(a.TickLens, [], 'TickLens');
  const interfaceMulticall = await sender.deploy(a.UniswapInterfaceMulticall, [], 'UniswapInterfaceMulticall');
  const smartRouter = await sender.deploy(a.SwapRouter02, [v2.factory, v3Factory, positionManager, tokens.wpls], 'SwapRouter02');
  const mixedRouteQuoterV1 = await sender.deploy(a.MixedRouteQuoterV1, [v3Factory, v2.factory, tokens.wpls], 'MixedRouteQuoterV1');
  const mixedRouteQuoter = await sender.deploy(a.MixedRouteQuoter, [mixedRouteQuoterV1], 'MixedRouteQuoter');

  const masterChef = await sender.deploy(a.FarmMaster, [tokens.gtoken, parseUnits(String(ZOQ_PER_SECOND), 18)], 'FarmMaster');
  await sender.write(tokens.gtoken, a.TestToken.abi, 'setMinter', [masterChef, true]);

  const burnV2 = await sender.deploy(a.LpBurner, [v2.factory, v2.router, tokens.dtoken, tokens.wpls], 'LpBurner v2');
  const burnV1 = await sender.deploy(a.LpBurner, [v1.factory, v1.router, tokens.gtoken, tokens.wpls], 'LpBurner v1');

  // Deployed last, so every address above stays what it was before it existed.
  const positionFarm = await sender.deploy(
    a.PositionFarm,
    [positionManager, tokens.wpls, tokens.gtoken, parseUnits(String(POSITION_ZOQ_PER_SECOND), 18)],
    'PositionFarm',
  );
  await sender.write(tokens.gtoken, a.TestToken.abi, 'setMinter', [positionFarm, true]);

  await sender.flush();
  await removeFeeTiers(sender.reader, v3Factory, REMOVED_FEE_TIERS);

  const poolInitCodeHash = keccak256(a.UniswapV3Pool.bytecode);
  return {
    tokens,
    contracts: {
      wrappedNative: tokens.wpls,
      v1Factory: v1.factory,
      v1PairInitCodeHash: v1.pairInitCodeHash,
      v1Router: v1.router,
      v2Factory: v2.factory,
      v2PairInitCodeHash: v2.pairInitCodeHash,
      v2Router: v2.router,
      smartRouter,
      v3PoolDeployer: v3Factory,
      v3Factory,
      v3PoolInitCodeHash: poolInitCodeHash,
      v3Quoter,
      mixedRouteQuoter,
      mixedRouteQuoterV1,
      tickLens,
      interfaceMulticall,
      positionManager,
      positionDescriptor,
      masterChef,
      masterChefV3: positionFarm,
      burnContracts: [
        { label: 'DEX', factory: v2.factory, address: burnV2 },
        { label: 'ZOQ', factory: v1.factory, address: burnV1 },
      ],
      outsideV2Factory: outside.factory,
      outsideV2Router: outside.router,
      outsideV2PairInitCodeHash: outside.pairInitCodeHash,
    },
  };
}

// Deploys the exchange's contracts in a fixed order from the first dev
// account, so every start gives the same addresses.
import { stringToHex, keccak256, parseUnits } from 'viem';
import { TOKENS } from './tokens.mjs';
import { EXTRA_FEE_TIERS, ZOQ_PER_SECOND } from './plan.mjs';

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

async function deployClassic(sender, a, feeToSetter, wpls) {
  const factory = await sender.deploy(a.UniswapV2Factory, [feeToSetter], 'UniswapV2Factory');
  const router = await sender.deploy(a.UniswapV2Router02, [factory, wpls], 'UniswapV2Router02');
  return { factory, router };
}

/**
 * Deploys everything and returns { tokens, contracts } with addresses by
 * role. Expects Multicall3 to be installed already.
 */
export async function deployExchange(sender, artifacts) {
  const a = artifacts;
  const deployer = sender.from;
  const tokens = await deployTokens(sender, a);
  const v1 = await deployClassic(sender, a, deployer, tokens.wpls);
  const v2 = await deployClassic(sender, a, deployer, tokens.wpls);
  const outside = await deployClassic(sender, a, deployer, tokens.wpls);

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

  await sender.flush();

  const pairInitCodeHash = keccak256(a.UniswapV2Pair.bytecode);
  const poolInitCodeHash = keccak256(a.UniswapV3Pool.bytecode);
  return {
    tokens,
    contracts: {
      wrappedNative: tokens.wpls,
      v1Factory: v1.factory,
      v1PairInitCodeHash: pairInitCodeHash,
      v1Router: v1.router,
      v2Factory: v2.factory,
      v2PairInitCodeHash: pairInitCodeHash,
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
      burnContracts: [
        { label: 'DEX', factory: v2.factory, address: burnV2 },
        { label: 'ZOQ', factory: v1.factory, address: burnV1 },
      ],
      outsideV2Factory: outside.factory,
      outsideV2Router: outside.router,
    },
  };
}

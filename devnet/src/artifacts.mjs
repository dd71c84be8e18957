// Contract artifacts: the published peer contracts (bytecode and ABI only)
// and our own, compiled from contracts/.
import { createRequire } from 'node:module';
import { keccak256 } from 'viem';
import { compileContracts } from './compile.mjs';
import { withClassicLeg } from './classicLeg.mjs';

const require = createRequire(import.meta.url);

const PEER_ARTIFACTS = {
  WETH9: '@uniswap/v2-periphery/build/WETH9.json',
  UniswapV2Factory: '@uniswap/v2-core/build/UniswapV2Factory.json',
  UniswapV2Pair: '@uniswap/v2-core/build/UniswapV2Pair.json',
  UniswapV2Router02: '@uniswap/v2-periphery/build/UniswapV2Router02.json',
  UniswapV3Factory: '@uniswap/v3-core/artifacts/contracts/UniswapV3Factory.sol/UniswapV3Factory.json',
  UniswapV3Pool: '@uniswap/v3-core/artifacts/contracts/UniswapV3Pool.sol/UniswapV3Pool.json',
  NonfungiblePositionManager:
    '@uniswap/v3-periphery/artifacts/contracts/NonfungiblePositionManager.sol/NonfungiblePositionManager.json',
  QuoterV2: '@uniswap/swap-router-contracts/artifacts/contracts/lens/QuoterV2.sol/QuoterV2.json',
  TickLens: '@uniswap/v3-periphery/artifacts/contracts/lens/TickLens.sol/TickLens.json',
  UniswapInterfaceMulticall:
    '@uniswap/v3-periphery/artifacts/contracts/lens/UniswapInterfaceMulticall.sol/UniswapInterfaceMulticall.json',
  SwapRouter02: '@uniswap/swap-router-contracts/artifacts/contracts/SwapRouter02.sol/SwapRouter02.json',
  MixedRouteQuoterV1:
    '@uniswap/swap-router-contracts/artifacts/contracts/lens/MixedRouteQuoterV1.sol/MixedRouteQuoterV1.json',
};

const hex = (code) => (code.startsWith('0x') ? code : `0x${code}`);

function loadPeer(name) {
  const json = require(PEER_ARTIFACTS[name]);
  const bytecode = json.bytecode ?? json.evm?.bytecode?.object;
  return { abi: json.abi, bytecode: hex(bytecode) };
}

/**
 * Published contracts whose classic leg must price and find this exchange's
 * pairs: name → number of classic amount functions in the contract.
 */
const CLASSIC_LEG_PEERS = { SwapRouter02: 2, MixedRouteQuoterV1: 1 };

let cache;
/** Every artifact by contract name: { abi, bytecode[, deployedBytecode] }. */
export function loadArtifacts() {
  if (!cache) {
    cache = { ...compileContracts() };
    for (const name of Object.keys(PEER_ARTIFACTS)) cache[name] = loadPeer(name);
    const pairInitCodeHash = keccak256(cache.VelkorPair.bytecode);
    for (const [name, amountFunctions] of Object.entries(CLASSIC_LEG_PEERS)) {
      cache[name] = withClassicLeg(cache[name], { pairInitCodeHash, amountFunctions, label: name });
    }
  }
  return cache;
}

// The chain events the service follows, and their decoding. Concentrated
// pools and classic pairs use different event signatures, so one topic list
// fetches both and the emitting address tells which pool or pair it was.
import { decodeEventLog, parseAbi, toEventSelector } from 'viem';

export const EVENT_ABI = parseAbi([
  'event PoolCreated(address indexed token0, address indexed token1, uint24 indexed fee, int24 tickSpacing, address pool)',
  'event Initialize(uint160 sqrtPriceX96, int24 tick)',
  'event Mint(address sender, address indexed owner, int24 indexed tickLower, int24 indexed tickUpper, uint128 amount, uint256 amount0, uint256 amount1)',
  'event Burn(address indexed owner, int24 indexed tickLower, int24 indexed tickUpper, uint128 amount, uint256 amount0, uint256 amount1)',
  'event Collect(address indexed owner, address recipient, int24 indexed tickLower, int24 indexed tickUpper, uint128 amount0, uint128 amount1)',
  'event Swap(address indexed sender, address indexed recipient, int256 amount0, int256 amount1, uint160 sqrtPriceX96, uint128 liquidity, int24 tick)',
  'event Flash(address indexed sender, address indexed recipient, uint256 amount0, uint256 amount1, uint256 paid0, uint256 paid1)',
  'event SetFeeProtocol(uint8 feeProtocol0Old, uint8 feeProtocol1Old, uint8 feeProtocol0New, uint8 feeProtocol1New)',
  'event CollectProtocol(address indexed sender, address indexed recipient, uint128 amount0, uint128 amount1)',
]);

/** Classic pairs: the same names with other signatures, so decoded apart. */
export const PAIR_EVENT_ABI = parseAbi([
  'event PairCreated(address indexed token0, address indexed token1, address pair, uint256 pairCount)',
  'event Sync(uint112 reserve0, uint112 reserve1)',
  'event Swap(address indexed sender, uint256 amount0In, uint256 amount1In, uint256 amount0Out, uint256 amount1Out, address indexed to)',
  'event Mint(address indexed sender, uint256 amount0, uint256 amount1)',
  'event Burn(address indexed sender, uint256 amount0, uint256 amount1, address indexed to)',
]);

/** The position manager's events about its position tokens. */
export const POSITION_EVENT_ABI = parseAbi([
  'event IncreaseLiquidity(uint256 indexed tokenId, uint128 liquidity, uint256 amount0, uint256 amount1)',
  'event DecreaseLiquidity(uint256 indexed tokenId, uint128 liquidity, uint256 amount0, uint256 amount1)',
  'event Collect(uint256 indexed tokenId, address recipient, uint256 amount0, uint256 amount1)',
  'event Transfer(address indexed from, address indexed to, uint256 indexed tokenId)',
]);

export const TOPICS = [...EVENT_ABI, ...PAIR_EVENT_ABI].map((item) => toEventSelector(item));
export const POSITION_TOPICS = POSITION_EVENT_ABI.map((item) => toEventSelector(item));

const poolTopics = new Set(EVENT_ABI.map((item) => toEventSelector(item)));

/**
 * Decodes a raw log into { kind: 'pool' | 'pair' | 'position', name, args, address, logIndex, blockNumber, transactionHash };
 * null when it is not one of ours or does not decode (a contract may emit anything).
 */
export function decodeLog(log, positionManager) {
  const topic = log.topics?.[0];
  if (!topic) return null;
  const kind = positionManager && log.address.toLowerCase() === positionManager ? 'position' : poolTopics.has(topic) ? 'pool' : 'pair';
  const abi = { pool: EVENT_ABI, pair: PAIR_EVENT_ABI, position: POSITION_EVENT_ABI }[kind];
  try {
    const { eventName, args } = decodeEventLog({ abi, data: log.data, topics: log.topics });
    return {
      kind,
      name: eventName,
      args,
      address: log.address.toLowerCase(),
      logIndex: Number(log.logIndex),
      blockNumber: Number(log.blockNumber),
      transactionHash: log.transactionHash,
    };
  } catch {
    return null;
  }
}

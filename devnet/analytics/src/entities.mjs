// The entities each GraphQL endpoint answers with, and their field types.
// '@Type' is a reference by id, '[Type]:key' a list of ids kept under key.

const EVENT_COMMON = {
  id: 'ID',
  transaction: '@Transaction',
  timestamp: 'BigInt',
  pool: '@Pool',
  token0: '@Token',
  token1: '@Token',
  origin: 'Bytes',
  amount0: 'BigDecimal',
  amount1: 'BigDecimal',
  amountUSD: 'BigDecimal',
  logIndex: 'BigInt',
};

const PERIOD_OF_POOL = {
  id: 'ID',
  pool: '@Pool',
  liquidity: 'BigInt',
  sqrtPrice: 'BigInt',
  token0Price: 'BigDecimal',
  token1Price: 'BigDecimal',
  tick: 'BigInt',
  tvlUSD: 'BigDecimal',
  volumeToken0: 'BigDecimal',
  volumeToken1: 'BigDecimal',
  volumeUSD: 'BigDecimal',
  feesUSD: 'BigDecimal',
  protocolFeesUSD: 'BigDecimal',
  txCount: 'BigInt',
  open: 'BigDecimal',
  high: 'BigDecimal',
  low: 'BigDecimal',
  close: 'BigDecimal',
};

const PERIOD_OF_TOKEN = {
  id: 'ID',
  token: '@Token',
  volume: 'BigDecimal',
  volumeUSD: 'BigDecimal',
  feesUSD: 'BigDecimal',
  totalValueLocked: 'BigDecimal',
  totalValueLockedUSD: 'BigDecimal',
  priceUSD: 'BigDecimal',
  open: 'BigDecimal',
  high: 'BigDecimal',
  low: 'BigDecimal',
  close: 'BigDecimal',
};

export const EXCHANGE_ENTITIES = {
  Factory: {
    plural: 'factories',
    fields: {
      id: 'ID',
      poolCount: 'BigInt',
      txCount: 'BigInt',
      totalVolumeUSD: 'BigDecimal',
      totalFeesUSD: 'BigDecimal',
      totalProtocolFeesUSD: 'BigDecimal',
      totalValueLockedUSD: 'BigDecimal',
    },
  },
  Bundle: { plural: 'bundles', fields: { id: 'ID', ethPriceUSD: 'BigDecimal' } },
  Token: {
    plural: 'tokens',
    fields: {
      id: 'ID',
      symbol: 'String',
      name: 'String',
      decimals: 'BigInt',
      derivedETH: 'BigDecimal',
      volume: 'BigDecimal',
      volumeUSD: 'BigDecimal',
      feesUSD: 'BigDecimal',
      txCount: 'BigInt',
      poolCount: 'BigInt',
      totalValueLocked: 'BigDecimal',
      totalValueLockedUSD: 'BigDecimal',
    },
  },
  Pool: {
    plural: 'pools',
    fields: {
      id: 'ID',
      createdAtTimestamp: 'BigInt',
      createdAtBlockNumber: 'BigInt',
      token0: '@Token',
      token1: '@Token',
      feeTier: 'BigInt',
      tickSpacing: 'BigInt',
      liquidity: 'BigInt',
      sqrtPrice: 'BigInt',
      tick: 'BigInt',
      token0Price: 'BigDecimal',
      token1Price: 'BigDecimal',
      volumeToken0: 'BigDecimal',
      volumeToken1: 'BigDecimal',
      volumeUSD: 'BigDecimal',
      feesUSD: 'BigDecimal',
      protocolFeesUSD: 'BigDecimal',
      txCount: 'BigInt',
      totalValueLockedToken0: 'BigDecimal',
      totalValueLockedToken1: 'BigDecimal',
      totalValueLockedUSD: 'BigDecimal',
    },
  },
  Tick: {
    plural: 'ticks',
    fields: {
      id: 'ID',
      poolAddress: 'String',
      pool: '@Pool',
      tickIdx: 'BigInt',
      liquidityGross: 'BigInt',
      liquidityNet: 'BigInt',
      price0: 'BigDecimal',
      price1: 'BigDecimal',
      createdAtBlockNumber: 'BigInt',
    },
  },
  Transaction: {
    plural: 'transactions',
    fields: {
      id: 'ID',
      blockNumber: 'BigInt',
      timestamp: 'BigInt',
      mints: '[Mint]:mintIds',
      burns: '[Burn]:burnIds',
      swaps: '[Swap]:swapIds',
      collects: '[Collect]:collectIds',
    },
  },
  Mint: { plural: 'mints', fields: { ...EVENT_COMMON, owner: 'Bytes', sender: 'Bytes', amount: 'BigInt', tickLower: 'BigInt', tickUpper: 'BigInt' } },
  Burn: { plural: 'burns', fields: { ...EVENT_COMMON, owner: 'Bytes', amount: 'BigInt', tickLower: 'BigInt', tickUpper: 'BigInt' } },
  Swap: { plural: 'swaps', fields: { ...EVENT_COMMON, sender: 'Bytes', recipient: 'Bytes', sqrtPriceX96: 'BigInt', tick: 'BigInt' } },
  Collect: {
    plural: 'collects',
    fields: { id: 'ID', transaction: '@Transaction', timestamp: 'BigInt', pool: '@Pool', owner: 'Bytes', origin: 'Bytes', amount0: 'BigDecimal', amount1: 'BigDecimal', amountUSD: 'BigDecimal', tickLower: 'BigInt', tickUpper: 'BigInt', logIndex: 'BigInt' },
  },
  VelkorDayData: {
    plural: 'velkorDayDatas',
    fields: { id: 'ID', date: 'Int', volumeUSD: 'BigDecimal', feesUSD: 'BigDecimal', txCount: 'BigInt', tvlUSD: 'BigDecimal' },
  },
  PoolDayData: { plural: 'poolDayDatas', fields: { ...PERIOD_OF_POOL, date: 'Int' } },
  PoolHourData: { plural: 'poolHourDatas', fields: { ...PERIOD_OF_POOL, periodStartUnix: 'Int' } },
  TokenDayData: { plural: 'tokenDayDatas', fields: { ...PERIOD_OF_TOKEN, date: 'Int' } },
  TokenHourData: { plural: 'tokenHourDatas', fields: { ...PERIOD_OF_TOKEN, periodStartUnix: 'Int' } },
};

const POSITION_AMOUNTS = {
  depositedToken0: 'BigDecimal',
  depositedToken1: 'BigDecimal',
  withdrawnToken0: 'BigDecimal',
  withdrawnToken1: 'BigDecimal',
  collectedFeesToken0: 'BigDecimal',
  collectedFeesToken1: 'BigDecimal',
};

EXCHANGE_ENTITIES.Position = {
  plural: 'positions',
  fields: { id: 'ID', owner: 'Bytes', pool: '@Pool', token0: '@Token', token1: '@Token', tickLower: 'BigInt', tickUpper: 'BigInt', liquidity: 'BigInt', ...POSITION_AMOUNTS, transaction: '@Transaction' },
};
EXCHANGE_ENTITIES.PositionSnapshot = {
  plural: 'positionSnapshots',
  fields: { id: 'ID', owner: 'Bytes', pool: '@Pool', position: '@Position', blockNumber: 'BigInt', timestamp: 'BigInt', liquidity: 'BigInt', ...POSITION_AMOUNTS, transaction: '@Transaction' },
};

export const PAIR_ENTITIES = {
  Token: { plural: 'tokens', fields: { id: 'ID', symbol: 'String', name: 'String', decimals: 'BigInt' } },
  Pair: {
    plural: 'pairs',
    fields: {
      id: 'ID',
      token0: '@Token',
      token1: '@Token',
      reserve0: 'BigDecimal',
      reserve1: 'BigDecimal',
      reserveUSD: 'BigDecimal',
      token0Price: 'BigDecimal',
      token1Price: 'BigDecimal',
      volumeUSD: 'BigDecimal',
      txCount: 'BigInt',
      createdAtTimestamp: 'BigInt',
      createdAtBlockNumber: 'BigInt',
    },
  },
};

export const BLOCK_ENTITIES = {
  Block: { plural: 'blocks', fields: { id: 'ID', number: 'BigInt', timestamp: 'BigInt', parentHash: 'String' } },
};

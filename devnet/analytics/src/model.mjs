// The exchange's statistics as running totals, kept from the chain's events.
// Token amounts stay raw integers (the pool's locked amounts equal its token
// balances to the unit); dollar figures are numbers, priced at the state of
// the chain before the block that moved them.
//
// Prices: the native token's dollar price comes from the classic
// wrapped-native/USDC pair; a token's price in the native token from its
// classic pair with the wrapped native token (then from the earlier
// generation's pair, then from its most liquid concentrated pool with it).
import { Store } from './store.mjs';
import { abs, DAY, HOUR, priceAtTick, priceFromSqrt, priceText, toDecimal, toNumber } from './units.mjs';

const lc = (a) => String(a).toLowerCase();

export class ExchangeModel {
  /**
   * @param {{ v3Factory: string, v2Factory?: string, v1Factory?: string, wrappedNative: string, usdc: string }} config
   */
  constructor(config) {
    this.config = Object.fromEntries(Object.entries(config).map(([k, v]) => [k, v ? lc(v) : v]));
    this.v3 = new Store();
    this.pairs = { v2: new Store(), v1: new Store() };
    /** pair address → { source, token0, token1, reserve0, reserve1 } (current), for prices. */
    this.pairState = new Map();
    /** token address → { symbol, name, decimals } */
    this.tokenInfo = new Map();
    this.block = { number: 0, timestamp: 0 };
    this.touchedTokens = new Set();
    this.touchedPools = new Set();
    this.touchedPairs = new Set();
    /** Counts the blocks that changed anything: answers stay valid while it stays. */
    this.version = 0;
    this.ethPriceUSD = 0;
    this.derivedETH = new Map();
    /** Dollar price of every known token, by block (for price changes over time). */
    this.prices = new Store();
    /** pool or pair address → [{ timestamp, token0In, amountUSD }], oldest first. */
    this.trades = new Map();
    /** The last pool range the position manager changed, in its transaction: which pool a position token is in. */
    this.managedRange = null;
    /** Owners of position tokens minted before their first liquidity event. */
    this.positionOwners = new Map();
  }

  /** Notes a pool Mint or Burn made by the position manager for the position event that follows it. */
  noteManagedRange(event, pool, args) {
    if (lc(args.owner) !== this.config.positionManager) return;
    this.managedRange = { tx: event.transactionHash.toLowerCase(), pool: pool.id, tickLower: BigInt(args.tickLower), tickUpper: BigInt(args.tickUpper) };
  }

  /** Notes a trade for the pair-statistics windows (5 minutes to 24 hours). */
  trade(address, token0In, amountUSD) {
    if (!this.trades.has(address)) this.trades.set(address, []);
    this.trades.get(address).push({ timestamp: this.block.timestamp, token0In, amountUSD });
  }

  /** Metadata of a token that an event is about to introduce. */
  addTokenInfo(address, info) {
    this.tokenInfo.set(lc(address), { symbol: info.symbol, name: info.name, decimals: Number(info.decimals) });
  }

  knowsToken(address) {
    return this.tokenInfo.has(lc(address));
  }

  isPool(address) {
    return this.v3.get('Pool', address) !== undefined;
  }

  pairSource(address) {
    return this.pairState.get(address)?.source;
  }

  beginBlock({ number, timestamp }) {
    this.block = { number, timestamp };
    this.v3.atBlock(number);
    this.prices.atBlock(number);
    this.pairs.v2.atBlock(number);
    this.pairs.v1.atBlock(number);
  }

  /** One decoded event; `origin` = the sender of its transaction. */
  apply(event, origin) {
    if (event.kind === 'position') {
      if (event.address === this.config.positionManager) POSITION_HANDLERS[event.name]?.call(this, event);
      return;
    }
    const handler = event.kind === 'pool' ? POOL_HANDLERS[event.name] : PAIR_HANDLERS[event.name];
    if (!handler) return;
    if (event.name === 'PoolCreated') {
      if (event.address === this.config.v3Factory) handler.call(this, event);
      return;
    }
    if (event.name === 'PairCreated') {
      const source = event.address === this.config.v2Factory ? 'v2' : event.address === this.config.v1Factory ? 'v1' : null;
      if (source) handler.call(this, event, source);
      return;
    }
    if (event.kind === 'pool' && this.isPool(event.address)) handler.call(this, event, origin);
    if (event.kind === 'pair' && this.pairState.has(event.address)) handler.call(this, event, origin);
  }

  /** Reprices everything the block touched and refreshes the aggregates. */
  endBlock() {
    this.version++;
    const ethBefore = this.ethPriceUSD;
    this.refreshPrices();
    const repriceAll = ethBefore !== this.ethPriceUSD;
    for (const token of this.tokenInfo.keys()) {
      const usd = this.priceUSD(token);
      if (!this.prices.get('Price', token)) this.prices.create('Price', token, { usd });
      else if (this.prices.get('Price', token).usd !== usd) this.prices.update('Price', token, () => ({ usd }));
    }
    const v3 = this.v3;
    if (v3.get('Bundle', '1')?.ethPriceUSD !== this.ethPriceUSD) {
      if (!v3.get('Bundle', '1')) v3.create('Bundle', '1', { ethPriceUSD: 0 });
      v3.update('Bundle', '1', () => ({ ethPriceUSD: this.ethPriceUSD }));
    }
    for (const token of v3.all('Token')) {
      const derivedETH = this.derivedETH.get(token.id) ?? 0;
      if (token.derivedETH !== derivedETH || repriceAll || this.touchedTokens.has(token.id)) {
        v3.update('Token', token.id, (t) => ({ derivedETH, totalValueLockedUSD: toNumber(t.tvlRaw, t.decimalsNum) * derivedETH * this.ethPriceUSD }));
        this.touchedTokens.add(token.id);
      }
    }
    let tvlUSD = 0;
    for (const pool of v3.all('Pool')) {
      const value = this.poolValueUSD(pool);
      if (value !== pool.totalValueLockedUSD) v3.update('Pool', pool.id, () => ({ totalValueLockedUSD: value }));
      if (value !== pool.totalValueLockedUSD || this.touchedPools.has(pool.id)) this.touchedPools.add(pool.id);
      tvlUSD += value;
    }
    const factory = v3.get('Factory', this.config.v3Factory);
    if (factory && factory.totalValueLockedUSD !== tvlUSD) {
      v3.update('Factory', factory.id, () => ({ totalValueLockedUSD: tvlUSD }));
    }
    if (factory && (this.touchedPools.size > 0 || this.touchedTokens.size > 0)) this.dayData({});
    for (const id of this.touchedPools) this.poolPeriods(id, {});
    for (const id of this.touchedTokens) this.tokenPeriods(id, {});
    for (const [address, state] of this.pairState) {
      const store = this.pairs[state.source];
      const pair = store.get('Pair', address);
      const reserveUSD = this.usdValue(state.token0, state.reserve0) + this.usdValue(state.token1, state.reserve1);
      if (pair.reserveUSD !== reserveUSD || this.touchedPairs.has(address)) {
        store.update('Pair', address, () => ({
          reserve0: toDecimal(state.reserve0, this.decimals(state.token0)),
          reserve1: toDecimal(state.reserve1, this.decimals(state.token1)),
          reserveUSD,
          token0Price: priceText(this.reservePrice(state, state.token1)),
          token1Price: priceText(this.reservePrice(state, state.token0)),
        }));
      }
    }
    this.touchedTokens.clear();
    this.touchedPools.clear();
    this.touchedPairs.clear();
  }

  // ---- prices ----

  decimals(token) {
    return this.tokenInfo.get(token)?.decimals ?? 18;
  }

  /** Price of `token` in the other token of a classic pair, from its reserves (0 when a side is empty). */
  reservePrice(state, token) {
    const other = token === state.token0 ? state.token1 : state.token0;
    const [rt, ro] = token === state.token0 ? [state.reserve0, state.reserve1] : [state.reserve1, state.reserve0];
    if (rt === 0n || ro === 0n) return 0;
    return toNumber(ro, this.decimals(other)) / toNumber(rt, this.decimals(token));
  }

  classicPair(source, a, b) {
    for (const state of this.pairState.values()) {
      if (state.source !== source) continue;
      if ((state.token0 === a && state.token1 === b) || (state.token0 === b && state.token1 === a)) return state;
    }
    return undefined;
  }

  refreshPrices() {
    const { wrappedNative: wn, usdc } = this.config;
    const stablePair = this.classicPair('v2', wn, usdc);
    this.ethPriceUSD = stablePair ? this.reservePrice(stablePair, wn) : 0;
    const tokens = new Set([...this.tokenInfo.keys()]);
    for (const token of tokens) this.derivedETH.set(token, this.priceInNative(token));
  }

  priceInNative(token) {
    const wn = this.config.wrappedNative;
    if (token === wn) return 1;
    for (const source of ['v2', 'v1']) {
      const state = this.classicPair(source, token, wn);
      const price = state ? this.reservePrice(state, token) : 0;
      if (price > 0) return price;
    }
    let best = null;
    for (const pool of this.v3.all('Pool')) {
      if (!((pool.token0 === token && pool.token1 === wn) || (pool.token1 === token && pool.token0 === wn))) continue;
      if (pool.liquidityRaw > 0n && (!best || pool.liquidityRaw > best.liquidityRaw)) best = pool;
    }
    if (!best) return 0;
    const p = priceFromSqrt(best.sqrtPriceRaw, this.decimals(best.token0), this.decimals(best.token1));
    return best.token0 === token ? p : p > 0 ? 1 / p : 0;
  }

  priceUSD(token) {
    return (this.derivedETH.get(token) ?? 0) * this.ethPriceUSD;
  }

  usdValue(token, raw) {
    return toNumber(raw, this.decimals(token)) * this.priceUSD(token);
  }

  poolValueUSD(pool) {
    return this.usdValue(pool.token0, pool.tvl0Raw) + this.usdValue(pool.token1, pool.tvl1Raw);
  }

  /** Dollar value of a trade: the mean of both sides when both are priced, else the priced side. */
  tradeUSD(token0, amount0, token1, amount1) {
    const v0 = this.usdValue(token0, abs(amount0));
    const v1 = this.usdValue(token1, abs(amount1));
    if (this.priceUSD(token0) > 0 && this.priceUSD(token1) > 0) return (v0 + v1) / 2;
    return v0 + v1;
  }

  // ---- entities ----

  ensureToken(address) {
    const existing = this.v3.get('Token', address);
    if (existing) return existing;
    const info = this.tokenInfo.get(address) ?? { symbol: '', name: '', decimals: 18 };
    return this.v3.create('Token', address, {
      symbol: info.symbol,
      name: info.name,
      decimals: BigInt(info.decimals),
      decimalsNum: info.decimals,
      derivedETH: 0,
      volumeRaw: 0n,
      volume: '0',
      volumeUSD: 0,
      feesUSD: 0,
      txCount: 0n,
      poolCount: 0n,
      tvlRaw: 0n,
      totalValueLocked: '0',
      totalValueLockedUSD: 0,
    });
  }

  transaction(event) {
    const id = event.transactionHash.toLowerCase();
    return (
      this.v3.get('Transaction', id) ??
      this.v3.create('Transaction', id, { blockNumber: BigInt(this.block.number), timestamp: BigInt(this.block.timestamp), mintIds: [], burnIds: [], swapIds: [], collectIds: [] })
    );
  }

  /** Adds an event entity (Mint, Burn, Swap, Collect) to its transaction. */
  recordEvent(type, event, origin, fields) {
    const tx = this.transaction(event);
    const id = `${tx.id}#${event.logIndex}`;
    const listKey = `${type[0].toLowerCase()}${type.slice(1)}Ids`;
    this.v3.create(type, id, { transaction: tx.id, timestamp: BigInt(this.block.timestamp), origin: lc(origin ?? '0x0000000000000000000000000000000000000000'), logIndex: BigInt(event.logIndex), ...fields });
    this.v3.update('Transaction', tx.id, (t) => ({ [listKey]: [...t[listKey], id] }));
  }

  /** Adds signed raw amounts to a pool's and its tokens' locked amounts. */
  moveLocked(pool, delta0, delta1) {
    const d0 = this.decimals(pool.token0);
    const d1 = this.decimals(pool.token1);
    this.v3.update('Pool', pool.id, (p) => ({
      tvl0Raw: p.tvl0Raw + delta0,
      tvl1Raw: p.tvl1Raw + delta1,
      totalValueLockedToken0: toDecimal(p.tvl0Raw + delta0, d0),
      totalValueLockedToken1: toDecimal(p.tvl1Raw + delta1, d1),
    }));
    for (const [token, delta] of [[pool.token0, delta0], [pool.token1, delta1]]) {
      this.v3.update('Token', token, (t) => ({ tvlRaw: t.tvlRaw + delta, totalValueLocked: toDecimal(t.tvlRaw + delta, t.decimalsNum) }));
      this.touchedTokens.add(token);
    }
    this.touchedPools.add(pool.id);
  }

  countTx(pool) {
    this.v3.update('Pool', pool.id, (p) => ({ txCount: p.txCount + 1n }));
    this.v3.update('Factory', this.config.v3Factory, (f) => ({ txCount: f.txCount + 1n }));
    for (const token of [pool.token0, pool.token1]) this.v3.update('Token', token, (t) => ({ txCount: t.txCount + 1n }));
    this.dayData({ txCount: 1n });
    this.poolPeriods(pool.id, { txCount: 1n });
  }

  /** Adds a liquidity change to the two ticks of a range, and to the pool when the range is active. */
  moveRange(pool, tickLower, tickUpper, liquidity) {
    for (const [tickIdx, net] of [[tickLower, liquidity], [tickUpper, -liquidity]]) {
      const id = `${pool.id}#${tickIdx}`;
      if (!this.v3.get('Tick', id)) {
        const p0 = priceAtTick(tickIdx, this.decimals(pool.token0), this.decimals(pool.token1));
        this.v3.create('Tick', id, {
          poolAddress: pool.id,
          pool: pool.id,
          tickIdx: BigInt(tickIdx),
          liquidityGross: 0n,
          liquidityNet: 0n,
          price0: priceText(p0),
          price1: priceText(1 / p0),
          createdAtBlockNumber: BigInt(this.block.number),
        });
      }
      this.v3.update('Tick', id, (t) => ({ liquidityGross: t.liquidityGross + liquidity, liquidityNet: t.liquidityNet + net }));
    }
    const current = this.v3.get('Pool', pool.id);
    if (current.sqrtPriceRaw > 0n && tickLower <= current.tickNum && current.tickNum < tickUpper) {
      this.v3.update('Pool', pool.id, (p) => ({ liquidityRaw: p.liquidityRaw + liquidity, liquidity: p.liquidityRaw + liquidity }));
    }
  }

  // ---- day and hour aggregates ----

  dayData({ volumeUSD = 0, feesUSD = 0, txCount = 0n }) {
    const dayId = Math.floor(this.block.timestamp / DAY);
    const id = String(dayId);
    if (!this.v3.get('VelkorDayData', id)) this.v3.create('VelkorDayData', id, { date: dayId * DAY, volumeUSD: 0, feesUSD: 0, txCount: 0n, tvlUSD: 0 });
    const tvlUSD = this.v3.get('Factory', this.config.v3Factory)?.totalValueLockedUSD ?? 0;
    this.v3.update('VelkorDayData', id, (d) => ({ volumeUSD: d.volumeUSD + volumeUSD, feesUSD: d.feesUSD + feesUSD, txCount: d.txCount + txCount, tvlUSD }));
  }

  poolPeriods(poolId, { volumeUSD = 0, feesUSD = 0, protocolFeesUSD = 0, txCount = 0n, volumeToken0 = 0, volumeToken1 = 0 }) {
    const pool = this.v3.get('Pool', poolId);
    const p0 = Number(pool.token1Price);
    for (const [type, length, dateKey] of [['PoolDayData', DAY, 'date'], ['PoolHourData', HOUR, 'periodStartUnix']]) {
      const index = Math.floor(this.block.timestamp / length);
      const id = `${poolId}-${index}`;
      if (!this.v3.get(type, id)) {
        this.v3.create(type, id, { [dateKey]: index * length, pool: poolId, volumeUSD: 0, feesUSD: 0, protocolFeesUSD: 0, txCount: 0n, volumeToken0: 0, volumeToken1: 0, open: p0, high: p0, low: p0, close: p0 });
      }
      this.v3.update(type, id, (d) => ({
        volumeUSD: d.volumeUSD + volumeUSD,
        feesUSD: d.feesUSD + feesUSD,
        protocolFeesUSD: d.protocolFeesUSD + protocolFeesUSD,
        txCount: d.txCount + txCount,
        volumeToken0: d.volumeToken0 + volumeToken0,
        volumeToken1: d.volumeToken1 + volumeToken1,
        tvlUSD: pool.totalValueLockedUSD,
        liquidity: pool.liquidity,
        sqrtPrice: pool.sqrtPrice,
        tick: pool.tick,
        token0Price: pool.token0Price,
        token1Price: pool.token1Price,
        high: Math.max(d.high, p0),
        low: Math.min(d.low, p0),
        close: p0,
      }));
    }
  }

  tokenPeriods(tokenId, { volume = 0, volumeUSD = 0, feesUSD = 0 }) {
    const token = this.v3.get('Token', tokenId);
    const price = token.derivedETH * this.ethPriceUSD;
    // A new period opens at the price the previous block left.
    const opening = this.prices.getAt('Price', tokenId, this.block.number - 1)?.usd ?? price;
    for (const [type, length, dateKey] of [['TokenDayData', DAY, 'date'], ['TokenHourData', HOUR, 'periodStartUnix']]) {
      const index = Math.floor(this.block.timestamp / length);
      const id = `${tokenId}-${index}`;
      if (!this.v3.get(type, id)) {
        this.v3.create(type, id, { [dateKey]: index * length, token: tokenId, volume: 0, volumeUSD: 0, feesUSD: 0, open: opening, high: opening, low: opening, close: opening });
      }
      this.v3.update(type, id, (d) => ({
        volume: d.volume + volume,
        volumeUSD: d.volumeUSD + volumeUSD,
        feesUSD: d.feesUSD + feesUSD,
        totalValueLocked: token.totalValueLocked,
        totalValueLockedUSD: token.totalValueLockedUSD,
        priceUSD: price,
        high: Math.max(d.high, price),
        low: Math.min(d.low, price),
        close: price,
      }));
    }
  }
}

// ---- concentrated pools ----

const POOL_HANDLERS = {
  PoolCreated({ args }) {
    const v3 = this.v3;
    const factoryId = this.config.v3Factory;
    if (!v3.get('Factory', factoryId)) {
      v3.create('Factory', factoryId, { poolCount: 0n, txCount: 0n, totalVolumeUSD: 0, totalFeesUSD: 0, totalProtocolFeesUSD: 0, totalValueLockedUSD: 0, owner: '' });
    }
    if (!v3.get('Bundle', '1')) v3.create('Bundle', '1', { ethPriceUSD: 0 });
    v3.update('Factory', factoryId, (f) => ({ poolCount: f.poolCount + 1n }));
    const [token0, token1] = [lc(args.token0), lc(args.token1)];
    for (const token of [token0, token1]) {
      this.ensureToken(token);
      v3.update('Token', token, (t) => ({ poolCount: t.poolCount + 1n }));
    }
    v3.create('Pool', lc(args.pool), {
      createdAtTimestamp: BigInt(this.block.timestamp),
      createdAtBlockNumber: BigInt(this.block.number),
      token0,
      token1,
      feeTier: BigInt(args.fee),
      tickSpacing: BigInt(args.tickSpacing),
      liquidityRaw: 0n,
      liquidity: 0n,
      sqrtPriceRaw: 0n,
      sqrtPrice: 0n,
      tickNum: 0,
      tick: null,
      token0Price: '0',
      token1Price: '0',
      volumeToken0Raw: 0n,
      volumeToken1Raw: 0n,
      volumeToken0: '0',
      volumeToken1: '0',
      volumeUSD: 0,
      feesUSD: 0,
      protocolFeesUSD: 0,
      txCount: 0n,
      tvl0Raw: 0n,
      tvl1Raw: 0n,
      totalValueLockedToken0: '0',
      totalValueLockedToken1: '0',
      totalValueLockedUSD: 0,
      feeProtocol0: 0,
      feeProtocol1: 0,
    });
  },

  Initialize({ address, args }) {
    setPrice.call(this, address, args.sqrtPriceX96, Number(args.tick));
  },

  Mint(event, origin) {
    const { args } = event;
    const pool = this.v3.get('Pool', event.address);
    const amountUSD = this.usdValue(pool.token0, args.amount0) + this.usdValue(pool.token1, args.amount1);
    this.recordEvent('Mint', event, origin, {
      pool: pool.id,
      token0: pool.token0,
      token1: pool.token1,
      owner: lc(args.owner),
      sender: lc(args.sender),
      amount: args.amount,
      amount0: toDecimal(args.amount0, this.decimals(pool.token0)),
      amount1: toDecimal(args.amount1, this.decimals(pool.token1)),
      amountUSD,
      tickLower: BigInt(args.tickLower),
      tickUpper: BigInt(args.tickUpper),
    });
    this.moveLocked(pool, args.amount0, args.amount1);
    this.moveRange(pool, Number(args.tickLower), Number(args.tickUpper), args.amount);
    this.countTx(pool);
    this.noteManagedRange(event, pool, args);
  },

  Burn(event, origin) {
    const { args } = event;
    const pool = this.v3.get('Pool', event.address);
    const amountUSD = this.usdValue(pool.token0, args.amount0) + this.usdValue(pool.token1, args.amount1);
    this.recordEvent('Burn', event, origin, {
      pool: pool.id,
      token0: pool.token0,
      token1: pool.token1,
      owner: lc(args.owner),
      amount: args.amount,
      amount0: toDecimal(args.amount0, this.decimals(pool.token0)),
      amount1: toDecimal(args.amount1, this.decimals(pool.token1)),
      amountUSD,
      tickLower: BigInt(args.tickLower),
      tickUpper: BigInt(args.tickUpper),
    });
    // A burn only credits the owner; the tokens leave the pool when collected.
    this.moveRange(pool, Number(args.tickLower), Number(args.tickUpper), -args.amount);
    this.countTx(pool);
    this.noteManagedRange(event, pool, args);
  },

  Collect(event, origin) {
    const { args } = event;
    const pool = this.v3.get('Pool', event.address);
    this.recordEvent('Collect', event, origin, {
      pool: pool.id,
      owner: lc(args.owner),
      amount0: toDecimal(args.amount0, this.decimals(pool.token0)),
      amount1: toDecimal(args.amount1, this.decimals(pool.token1)),
      amountUSD: this.usdValue(pool.token0, args.amount0) + this.usdValue(pool.token1, args.amount1),
      tickLower: BigInt(args.tickLower),
      tickUpper: BigInt(args.tickUpper),
    });
    this.moveLocked(pool, -args.amount0, -args.amount1);
  },

  CollectProtocol({ address, args }) {
    this.moveLocked(this.v3.get('Pool', address), -args.amount0, -args.amount1);
  },

  Flash({ address, args }) {
    this.moveLocked(this.v3.get('Pool', address), args.paid0, args.paid1);
  },

  SetFeeProtocol({ address, args }) {
    this.v3.update('Pool', address, () => ({ feeProtocol0: Number(args.feeProtocol0New), feeProtocol1: Number(args.feeProtocol1New) }));
  },

  Swap(event, origin) {
    const { args } = event;
    const pool = this.v3.get('Pool', event.address);
    const { token0, token1 } = pool;
    const amountUSD = this.tradeUSD(token0, args.amount0, token1, args.amount1);
    const feeShare = Number(pool.feeTier) / 1e6;
    const feesUSD = amountUSD * feeShare;
    // The protocol takes 1/n of the fee on the side that came in.
    const inSide = args.amount0 > 0n ? pool.feeProtocol0 : pool.feeProtocol1;
    const protocolFeesUSD = inSide > 0 ? feesUSD / inSide : 0;
    this.recordEvent('Swap', event, origin, {
      pool: pool.id,
      token0,
      token1,
      sender: lc(args.sender),
      recipient: lc(args.recipient),
      amount0: toDecimal(args.amount0, this.decimals(token0)),
      amount1: toDecimal(args.amount1, this.decimals(token1)),
      amountUSD,
      sqrtPriceX96: args.sqrtPriceX96,
      tick: BigInt(args.tick),
    });
    const v0 = abs(args.amount0);
    const v1 = abs(args.amount1);
    this.trade(pool.id, args.amount0 > 0n, amountUSD);
    this.v3.update('Pool', pool.id, (p) => ({
      volumeToken0Raw: p.volumeToken0Raw + v0,
      volumeToken1Raw: p.volumeToken1Raw + v1,
      volumeToken0: toDecimal(p.volumeToken0Raw + v0, this.decimals(token0)),
      volumeToken1: toDecimal(p.volumeToken1Raw + v1, this.decimals(token1)),
      volumeUSD: p.volumeUSD + amountUSD,
      feesUSD: p.feesUSD + feesUSD,
      protocolFeesUSD: p.protocolFeesUSD + protocolFeesUSD,
      liquidityRaw: args.liquidity,
      liquidity: args.liquidity,
    }));
    this.v3.update('Factory', this.config.v3Factory, (f) => ({
      totalVolumeUSD: f.totalVolumeUSD + amountUSD,
      totalFeesUSD: f.totalFeesUSD + feesUSD,
      totalProtocolFeesUSD: f.totalProtocolFeesUSD + protocolFeesUSD,
    }));
    for (const [token, raw] of [[token0, v0], [token1, v1]]) {
      this.v3.update('Token', token, (t) => ({
        volumeRaw: t.volumeRaw + raw,
        volume: toDecimal(t.volumeRaw + raw, t.decimalsNum),
        volumeUSD: t.volumeUSD + amountUSD,
        feesUSD: t.feesUSD + feesUSD,
      }));
      this.tokenPeriods(token, { volume: toNumber(raw, this.decimals(token)), volumeUSD: amountUSD, feesUSD });
    }
    this.moveLocked(pool, args.amount0, args.amount1);
    setPrice.call(this, pool.id, args.sqrtPriceX96, Number(args.tick));
    this.countTx(pool);
    this.dayData({ volumeUSD: amountUSD, feesUSD });
    this.poolPeriods(pool.id, { volumeUSD: amountUSD, feesUSD, protocolFeesUSD, volumeToken0: toNumber(v0, this.decimals(token0)), volumeToken1: toNumber(v1, this.decimals(token1)) });
  },
};

/** token0Price is token0 per token1 and token1Price token1 per token0, as the pages read them. */
function setPrice(poolId, sqrtPriceX96, tick) {
  const pool = this.v3.get('Pool', poolId);
  const p = priceFromSqrt(sqrtPriceX96, this.decimals(pool.token0), this.decimals(pool.token1));
  this.v3.update('Pool', poolId, () => ({
    sqrtPriceRaw: sqrtPriceX96,
    sqrtPrice: sqrtPriceX96,
    tickNum: tick,
    tick: BigInt(tick),
    token1Price: priceText(p),
    token0Price: priceText(p > 0 ? 1 / p : 0),
  }));
  this.touchedPools.add(poolId);
}

// ---- classic pairs ----

const PAIR_HANDLERS = {
  PairCreated({ args }, source) {
    const [token0, token1] = [lc(args.token0), lc(args.token1)];
    const address = lc(args.pair);
    this.pairState.set(address, { source, token0, token1, reserve0: 0n, reserve1: 0n });
    const store = this.pairs[source];
    for (const token of [token0, token1]) {
      const info = this.tokenInfo.get(token) ?? { symbol: '', name: '', decimals: 18 };
      store.create('Token', token, { symbol: info.symbol, name: info.name, decimals: BigInt(info.decimals) });
    }
    store.create('Pair', address, {
      token0,
      token1,
      reserve0: '0',
      reserve1: '0',
      reserveUSD: 0,
      token0Price: '0',
      token1Price: '0',
      volumeUSD: 0,
      txCount: 0n,
      createdAtTimestamp: BigInt(this.block.timestamp),
      createdAtBlockNumber: BigInt(this.block.number),
    });
  },

  Sync({ address, args }) {
    const state = this.pairState.get(address);
    state.reserve0 = args.reserve0;
    state.reserve1 = args.reserve1;
    this.touchedPairs.add(address);
  },

  Swap({ address, args }) {
    const state = this.pairState.get(address);
    const amountUSD = this.tradeUSD(state.token0, args.amount0In + args.amount0Out, state.token1, args.amount1In + args.amount1Out);
    this.pairs[state.source].update('Pair', address, (p) => ({ volumeUSD: p.volumeUSD + amountUSD, txCount: p.txCount + 1n }));
    this.trade(address, args.amount0In > 0n, amountUSD);
    this.touchedPairs.add(address);
  },

  Mint({ address }) {
    const state = this.pairState.get(address);
    this.pairs[state.source].update('Pair', address, (p) => ({ txCount: p.txCount + 1n }));
  },

  Burn({ address }) {
    const state = this.pairState.get(address);
    this.pairs[state.source].update('Pair', address, (p) => ({ txCount: p.txCount + 1n }));
  },
};

// ---- position tokens of the position manager ----

const POSITION_SUMS = ['deposited0', 'deposited1', 'withdrawn0', 'withdrawn1', 'collected0', 'collected1'];

/** A position's running sums as decimal texts. */
function positionFields(model, p) {
  const d0 = model.decimals(p.token0);
  const d1 = model.decimals(p.token1);
  return {
    depositedToken0: toDecimal(p.deposited0, d0),
    depositedToken1: toDecimal(p.deposited1, d1),
    withdrawnToken0: toDecimal(p.withdrawn0, d0),
    withdrawnToken1: toDecimal(p.withdrawn1, d1),
    collectedFeesToken0: toDecimal(p.collected0, d0),
    collectedFeesToken1: toDecimal(p.collected1, d1),
  };
}

/** Applies `change` to a position and records its state at this block. */
function changePosition(event, change) {
  const id = event.args.tokenId.toString();
  const tx = this.transaction(event).id;
  let position = this.v3.get('Position', id);
  if (!position) {
    const range = this.managedRange?.tx === event.transactionHash.toLowerCase() ? this.managedRange : null;
    if (!range) return;
    const pool = this.v3.get('Pool', range.pool);
    position = this.v3.create('Position', id, {
      owner: this.positionOwners.get(id) ?? '0x0000000000000000000000000000000000000000',
      pool: pool.id,
      token0: pool.token0,
      token1: pool.token1,
      tickLower: range.tickLower,
      tickUpper: range.tickUpper,
      liquidity: 0n,
      ...Object.fromEntries(POSITION_SUMS.map((k) => [k, 0n])),
      transaction: tx,
    });
  }
  const next = this.v3.update('Position', id, (p) => {
    const sums = change(p);
    return { ...sums, ...positionFields(this, { ...p, ...sums }) };
  });
  const snapshotId = `${id}#${this.block.number}`;
  const snapshot = {
    owner: next.owner,
    pool: next.pool,
    position: id,
    blockNumber: BigInt(this.block.number),
    timestamp: BigInt(this.block.timestamp),
    liquidity: next.liquidity,
    ...positionFields(this, next),
    transaction: tx,
  };
  if (!this.v3.get('PositionSnapshot', snapshotId)) this.v3.create('PositionSnapshot', snapshotId, snapshot);
  else this.v3.update('PositionSnapshot', snapshotId, () => snapshot);
}

const POSITION_HANDLERS = {
  IncreaseLiquidity(event) {
    const { liquidity, amount0, amount1 } = event.args;
    changePosition.call(this, event, (p) => ({ liquidity: p.liquidity + liquidity, deposited0: p.deposited0 + amount0, deposited1: p.deposited1 + amount1 }));
  },
  DecreaseLiquidity(event) {
    const { liquidity, amount0, amount1 } = event.args;
    changePosition.call(this, event, (p) => ({ liquidity: p.liquidity - liquidity, withdrawn0: p.withdrawn0 + amount0, withdrawn1: p.withdrawn1 + amount1 }));
  },
  Collect(event) {
    const { amount0, amount1 } = event.args;
    changePosition.call(this, event, (p) => ({ collected0: p.collected0 + amount0, collected1: p.collected1 + amount1 }));
  },
  Transfer({ args }) {
    const id = args.tokenId.toString();
    const owner = lc(args.to);
    this.positionOwners.set(id, owner);
    if (this.v3.get('Position', id)) this.v3.update('Position', id, () => ({ owner }));
  },
};

// Pair statistics in the public pair-data API's shape, computed from the
// same indexed chain: every concentrated pool and classic pair of the
// exchange, priced in its quote token and in dollars.
import { CHAIN_SLUG } from './paths.mjs';
import { toDecimal, toNumber } from './units.mjs';

export const CHAIN_ID = '369';
export const DEX_ID = 'velkor';
export const SEARCH_LIMIT = 30;

const WINDOWS = { m5: 300, h1: 3_600, h6: 21_600, h24: 86_400 };

/**
 * Which side of a pair is quoted in the other: stable coins quote everything,
 * then the wrapped native token; the base is the other side.
 */
export function quoteRank(config, token) {
  const order = [config.usdc, config.usdt, config.dai, config.wrappedNative];
  const i = order.indexOf(token);
  return i < 0 ? order.length : i;
}

/** Whether token0 is the pair's base token (else token1 is). */
export function baseIsToken0(config, pair) {
  return quoteRank(config, pair.token0) >= quoteRank(config, pair.token1);
}

/** Every pool and pair of the exchange as { address, label, token0, token1, store, type }. */
export function listPairs(model) {
  const out = [];
  for (const pool of model.v3.all('Pool')) out.push({ address: pool.id, label: 'v3', token0: pool.token0, token1: pool.token1, store: model.v3, type: 'Pool' });
  for (const [address, state] of model.pairState) out.push({ address, label: state.source, token0: state.token0, token1: state.token1, store: model.pairs[state.source], type: 'Pair' });
  return out;
}

/** Number of the last block at or before time t (undefined before the first block). */
export function blockAtTime(blocks, t) {
  const i = blocks.lowerBound('timestamp', BigInt(Math.floor(t)) + 1n) - 1;
  return i >= 0 ? Number(blocks.blocks[i].number) : undefined;
}

/** Dollar price of the pair's base token at a block (now when undefined), from this pair's own price. */
function basePriceUSD(model, pair, baseIs0, block) {
  const entity = pair.store.getAt(pair.type, pair.address, block);
  if (!entity) return 0;
  // token1Price = token1 per token0, token0Price = token0 per token1.
  const inQuote = Number(baseIs0 ? entity.token1Price : entity.token0Price);
  const quote = baseIs0 ? pair.token1 : pair.token0;
  const quoteUSD = model.prices.getAt('Price', quote, block)?.usd ?? 0;
  return { inQuote, usd: inQuote * quoteUSD };
}

const percentChange = (now, then) => (then > 0 && Number.isFinite(now / then) ? Math.round((now / then - 1) * 10_000) / 100 : 0);

/** Locked raw amounts of both sides. */
function lockedAmounts(model, pair) {
  if (pair.type === 'Pool') {
    const pool = model.v3.get('Pool', pair.address);
    return [pool.tvl0Raw, pool.tvl1Raw, pool.totalValueLockedUSD];
  }
  const state = model.pairState.get(pair.address);
  return [state.reserve0, state.reserve1, pair.store.get('Pair', pair.address).reserveUSD];
}

/**
 * The record of one pair. `now` = unix seconds; `supply` = total supply of
 * the base token in raw units when known (for the fully diluted value).
 */
export function pairRecord(model, blocks, pair, { now, origin, supply }) {
  const { config } = model;
  const baseIs0 = baseIsToken0(config, pair);
  const [base, quote] = baseIs0 ? [pair.token0, pair.token1] : [pair.token1, pair.token0];
  const info = (t) => ({ address: t, name: model.tokenInfo.get(t)?.name ?? '', symbol: model.tokenInfo.get(t)?.symbol ?? '' });
  const current = basePriceUSD(model, pair, baseIs0, undefined);
  const trades = model.trades.get(pair.address) ?? [];
  const txns = {};
  const volume = {};
  const priceChange = {};
  for (const [key, seconds] of Object.entries(WINDOWS)) {
    let buys = 0;
    let sells = 0;
    let usd = 0;
    for (let i = trades.length - 1; i >= 0 && trades[i].timestamp > now - seconds; i--) {
      const t = trades[i];
      // A trader who pays in the quote token buys the base token.
      if (t.token0In !== baseIs0) buys++;
      else sells++;
      usd += t.amountUSD;
    }
    txns[key] = { buys, sells };
    volume[key] = round2(usd);
    const then = blockAtTime(blocks, now - seconds);
    priceChange[key] = then === undefined ? 0 : percentChange(current.usd, basePriceUSD(model, pair, baseIs0, then).usd || 0);
  }
  const [locked0, locked1, tvlUSD] = lockedAmounts(model, pair);
  const [lockedBase, lockedQuote] = baseIs0 ? [locked0, locked1] : [locked1, locked0];
  const dec = (t) => model.tokenInfo.get(t)?.decimals ?? 18;
  const entity = pair.store.get(pair.type, pair.address);
  const record = {
    chainId: CHAIN_ID,
    dexId: DEX_ID,
    url: `${origin}/latest/dex/pairs/${CHAIN_SLUG}/${pair.address}`,
    pairAddress: pair.address,
    labels: [pair.label],
    baseToken: info(base),
    quoteToken: info(quote),
    priceNative: String(current.inQuote),
    priceUsd: String(current.usd),
    txns,
    volume,
    priceChange,
    liquidity: { usd: round2(tvlUSD), base: toNumber(lockedBase, dec(base)), quote: toNumber(lockedQuote, dec(quote)) },
    pairCreatedAt: Number(entity.createdAtTimestamp) * 1000,
  };
  if (supply !== undefined) {
    const fdv = round2(Number(toDecimal(supply, dec(base))) * current.usd);
    record.fdv = fdv;
    record.marketCap = fdv;
  }
  return record;
}

const round2 = (x) => (Number.isFinite(x) ? Math.round(x * 100) / 100 : 0);

/**
 * Pairs a search text finds: the exchange's name finds every pair; otherwise
 * a pair or token address (any case), or a token symbol or name containing
 * the text. Largest liquidity first.
 */
export function searchPairs(model, text) {
  const q = String(text ?? '').trim().toLowerCase();
  if (q === '') return [];
  const tokenMatches = (t) => {
    const info = model.tokenInfo.get(t);
    return t === q || (info && (info.symbol.toLowerCase().includes(q) || info.name.toLowerCase().includes(q)));
  };
  const found = listPairs(model).filter((p) => q === DEX_ID || p.address === q || tokenMatches(p.token0) || tokenMatches(p.token1));
  const tvl = (p) => lockedAmounts(model, p)[2];
  return found.sort((a, b) => tvl(b) - tvl(a)).slice(0, SEARCH_LIMIT);
}

/** Pairs that contain a token, largest liquidity first. */
export function pairsOfToken(model, token) {
  const t = String(token).toLowerCase();
  const tvl = (p) => lockedAmounts(model, p)[2];
  return listPairs(model)
    .filter((p) => p.token0 === t || p.token1 === t)
    .sort((a, b) => tvl(b) - tvl(a));
}

// The chain's blocks with their timestamps, in number order. A block a
// second makes this list long, so time and number filters are answered by
// binary search instead of a scan.

const BOUND_KEYS = ['number', 'timestamp'].map((field) => [field, Object.fromEntries(['gt', 'gte', 'lt', 'lte'].map((op) => [op, `${field}_${op}`]))]);

export class BlockList {
  constructor() {
    this.blocks = [];
    // The searched fields again as plain numbers (exact: far below 2^53), which compare several times faster than the entities' BigInts.
    this.sorted = { number: [], timestamp: [] };
  }

  add({ number, hash, timestamp, parentHash }) {
    const last = this.blocks[this.blocks.length - 1];
    if (last && number <= Number(last.number)) return;
    this.blocks.push({ id: hash.toLowerCase(), number: BigInt(number), timestamp: BigInt(timestamp), parentHash: parentHash.toLowerCase() });
    this.sorted.number.push(Number(number));
    this.sorted.timestamp.push(Number(timestamp));
  }

  get head() {
    return this.blocks[this.blocks.length - 1];
  }

  /** Index of the first block whose `field` is >= value (a BigInt; field grows with the number). */
  lowerBound(field, value) {
    const values = this.sorted[field];
    // Every stored value is a small whole number, so it orders against the rounded bound as against the bound.
    const bound = Number(value);
    let lo = 0;
    let hi = values.length;
    while (lo < hi) {
      const mid = (lo + hi) >> 1;
      if (values[mid] < bound) lo = mid + 1;
      else hi = mid;
    }
    return lo;
  }

  /** The blocks a filter can match, narrowed by its number and timestamp bounds; never later than `block`. */
  candidates(type, where, block) {
    let from = 0;
    let to = this.blocks.length;
    if (block !== undefined) to = Math.min(to, this.lowerBound('number', BigInt(block) + 1n));
    for (const [field, keys] of BOUND_KEYS) {
      const bound = (key) => (where?.[key] === undefined || where[key] === null ? null : BigInt(where[key]));
      const gt = bound(keys.gt);
      const gte = bound(keys.gte);
      const lt = bound(keys.lt);
      const lte = bound(keys.lte);
      if (gt !== null) from = Math.max(from, this.lowerBound(field, gt + 1n));
      if (gte !== null) from = Math.max(from, this.lowerBound(field, gte));
      if (lt !== null) to = Math.min(to, this.lowerBound(field, lt));
      if (lte !== null) to = Math.min(to, this.lowerBound(field, lte + 1n));
    }
    return from < to ? this.blocks.slice(from, to) : [];
  }

  getAt(type, id) {
    return this.blocks.find((b) => b.id === id);
  }

  all() {
    return this.blocks;
  }
}

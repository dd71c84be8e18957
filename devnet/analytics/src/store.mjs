// Entities with their history: every change made while indexing block n is
// kept as the entity's state from block n on, so a query at any indexed
// block sees exactly what the chain had produced up to that block.

export class Store {
  constructor() {
    /** type → Map(id → [{ block, data }], oldest first) */
    this.tables = new Map();
    /** type → ids in creation order (creation order is block order). */
    this.order = new Map();
    this.block = 0;
  }

  table(type) {
    let t = this.tables.get(type);
    if (!t) {
      t = new Map();
      this.tables.set(type, t);
      this.order.set(type, []);
    }
    return t;
  }

  /** Sets the block that following writes belong to; blocks only move forward. */
  atBlock(number) {
    if (number < this.block) throw new Error(`block ${number} is before ${this.block}`);
    this.block = number;
  }

  /** Current state of an entity, or undefined. The object must not be changed: use update. */
  get(type, id) {
    const versions = this.table(type).get(id);
    return versions?.[versions.length - 1].data;
  }

  /** State at a past block (undefined when it did not exist yet). */
  getAt(type, id, block) {
    const versions = this.table(type).get(id);
    if (!versions) return undefined;
    if (block === undefined || block >= this.block) return versions[versions.length - 1].data;
    return versionAt(versions, block)?.data;
  }

  /** Creates the entity with `data` (plus its id) unless it exists; returns its current state. */
  create(type, id, data) {
    const t = this.table(type);
    if (t.has(id)) return this.get(type, id);
    const entity = { id, ...data };
    t.set(id, [{ block: this.block, data: entity }]);
    this.order.get(type).push(id);
    return entity;
  }

  /**
   * Applies `change` (entity → fields to set) to a copy of the current state;
   * the copy is this block's version, so earlier blocks keep theirs.
   */
  update(type, id, change) {
    const versions = this.table(type).get(id);
    if (!versions) throw new Error(`no ${type} ${id}`);
    const last = versions[versions.length - 1];
    const next = { ...last.data, ...change(last.data) };
    if (last.block === this.block) last.data = next;
    else versions.push({ block: this.block, data: next });
    return next;
  }

  /** Every entity of a type as it was at `block` (default now), in creation order. */
  *all(type, block) {
    const t = this.table(type);
    const now = block === undefined || block >= this.block;
    for (const id of this.order.get(type)) {
      const versions = t.get(id);
      const v = now ? versions[versions.length - 1] : versionAt(versions, block);
      if (v) yield v.data;
    }
  }

  count(type) {
    return this.table(type).size;
  }
}

/** The last version made at or before `block` (binary search; versions are in block order). */
function versionAt(versions, block) {
  let lo = 0;
  let hi = versions.length - 1;
  if (versions[0].block > block) return undefined;
  while (lo < hi) {
    const mid = (lo + hi + 1) >> 1;
    if (versions[mid].block <= block) lo = mid;
    else hi = mid - 1;
  }
  return versions[lo];
}

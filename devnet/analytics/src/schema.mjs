// Builds a GraphQL schema from a table of entities: for each entity a
// single-entity field (by id) and a list field with where / orderBy /
// orderDirection / first / skip / block arguments, read from a store that
// keeps every entity's history by block.
import {
  GraphQLBoolean,
  GraphQLEnumType,
  GraphQLError,
  GraphQLID,
  GraphQLInputObjectType,
  GraphQLInt,
  GraphQLList,
  GraphQLNonNull,
  GraphQLObjectType,
  GraphQLScalarType,
  GraphQLSchema,
  GraphQLString,
  Kind,
} from 'graphql';

export const MAX_FIRST = 1000;
export const MAX_SKIP = 5000;

const INTEGER = /^-?\d+$/;

function bigIntValue(value) {
  if (typeof value === 'bigint') return value;
  if (typeof value === 'number' && Number.isInteger(value)) return BigInt(value);
  if (typeof value === 'string' && INTEGER.test(value) && value.length <= 80) return BigInt(value);
  throw new GraphQLError(`Invalid BigInt value: ${String(value).slice(0, 40)}`);
}

function bigDecimalValue(value) {
  const n = typeof value === 'number' ? value : typeof value === 'string' && value.length <= 80 ? Number(value) : NaN;
  if (!Number.isFinite(n) || (typeof value === 'string' && value.trim() === '')) throw new GraphQLError(`Invalid BigDecimal value: ${String(value).slice(0, 40)}`);
  return n;
}

const literal = (parse) => (ast) => {
  if (ast.kind === Kind.INT || ast.kind === Kind.STRING || ast.kind === Kind.FLOAT) return parse(ast.value);
  throw new GraphQLError('Expected a number or a string');
};

const BigIntScalar = new GraphQLScalarType({
  name: 'BigInt',
  serialize: (v) => (v === null || v === undefined ? null : bigIntValue(v).toString()),
  parseValue: bigIntValue,
  parseLiteral: literal(bigIntValue),
});

const BigDecimalScalar = new GraphQLScalarType({
  name: 'BigDecimal',
  serialize: (v) => {
    if (typeof v === 'string') return v;
    return Number.isFinite(v) ? String(v) : '0';
  },
  parseValue: bigDecimalValue,
  parseLiteral: literal(bigDecimalValue),
});

const BytesScalar = new GraphQLScalarType({
  name: 'Bytes',
  serialize: (v) => String(v),
  parseValue: (v) => {
    if (typeof v !== 'string' || !/^0x[0-9a-fA-F]*$/.test(v) || v.length > 200) throw new GraphQLError('Invalid Bytes value');
    return v.toLowerCase();
  },
  parseLiteral: (ast) => {
    if (ast.kind !== Kind.STRING) throw new GraphQLError('Expected a hex string');
    return BytesScalar.parseValue(ast.value);
  },
});

const SCALARS = { ID: GraphQLID, String: GraphQLString, Int: GraphQLInt, BigInt: BigIntScalar, BigDecimal: BigDecimalScalar, Bytes: BytesScalar, Boolean: GraphQLBoolean };

/** How a field's values compare in filters and ordering. */
const COMPARE = {
  ID: (v) => String(v).toLowerCase(),
  Bytes: (v) => String(v).toLowerCase(),
  String: (v) => String(v),
  Int: Number,
  BigInt: (v) => (typeof v === 'bigint' ? v : bigIntValue(v)),
  BigDecimal: (v) => (typeof v === 'number' ? v : Number(v)),
  Boolean: Boolean,
};

const TEXT_OPS = ['contains', 'contains_nocase', 'not_contains', 'starts_with', 'ends_with'];
const ORDER_OPS = ['gt', 'lt', 'gte', 'lte'];

/** Parses a field spec: 'BigInt', '@Token' (reference by id) or '[Mint]:mintIds' (list of ids). */
function parseField(spec) {
  if (spec.startsWith('@')) return { kind: 'ref', target: spec.slice(1), scalar: 'ID' };
  const list = /^\[(\w+)\]:(\w+)$/.exec(spec);
  if (list) return { kind: 'list', target: list[1], key: list[2] };
  return { kind: 'scalar', scalar: spec };
}

function test(op, actual, expected, scalar) {
  const cmp = COMPARE[scalar];
  if (actual === null || actual === undefined) return op === 'not' || op === 'not_in' || op === 'not_contains';
  switch (op) {
    case 'eq':
      return cmp(actual) === cmp(expected);
    case 'not':
      return cmp(actual) !== cmp(expected);
    case 'gt':
      return cmp(actual) > cmp(expected);
    case 'lt':
      return cmp(actual) < cmp(expected);
    case 'gte':
      return cmp(actual) >= cmp(expected);
    case 'lte':
      return cmp(actual) <= cmp(expected);
    case 'in':
      return expected.some((e) => cmp(actual) === cmp(e));
    case 'not_in':
      return !expected.some((e) => cmp(actual) === cmp(e));
    case 'contains':
      return String(actual).includes(String(expected));
    case 'not_contains':
      return !String(actual).includes(String(expected));
    case 'contains_nocase':
      return String(actual).toLowerCase().includes(String(expected).toLowerCase());
    case 'starts_with':
      return String(actual).startsWith(String(expected));
    case 'ends_with':
      return String(actual).endsWith(String(expected));
    default:
      return false;
  }
}

/** Splits `token0_in` into field token0 and operator in. */
function splitFilterKey(key, fields) {
  if (fields[key]) return [key, 'eq'];
  const at = key.indexOf('_');
  for (let i = key.length - 1; i > 0; i--) {
    if (key[i] !== '_') continue;
    const field = key.slice(0, i);
    if (fields[field]) return [field, key.slice(i + 1)];
  }
  return at > 0 ? [key.slice(0, at), 'unknown'] : [key, 'unknown'];
}

/** A predicate for a `where` object of an entity. */
export function compileWhere(where, fields) {
  const checks = [];
  for (const [key, expected] of Object.entries(where ?? {})) {
    if (expected === undefined || expected === null) continue;
    if (key === 'and' || key === 'or') {
      const parts = expected.map((w) => compileWhere(w, fields));
      checks.push(key === 'and' ? (entity) => parts.every((p) => p(entity)) : (entity) => parts.some((p) => p(entity)));
      continue;
    }
    const [field, op] = splitFilterKey(key, fields);
    const scalar = fields[field].scalar ?? 'ID';
    checks.push((entity) => test(op, entity[field], expected, scalar));
  }
  return (entity) => checks.every((check) => check(entity));
}

/** Filters, orders and pages entities by a list field's arguments. */
function selectRows(entities, args, specs) {
  const { first, skip } = args;
  if (!(first >= 0 && first <= MAX_FIRST)) throw new GraphQLError(`The \`first\` argument must be between 0 and ${MAX_FIRST}, but is ${first}`);
  if (!(skip >= 0 && skip <= MAX_SKIP)) throw new GraphQLError(`The \`skip\` argument must be between 0 and ${MAX_SKIP}, but is ${skip}`);
  const matches = compileWhere(args.where, specs);
  let rows = [];
  for (const entity of entities) if (matches(entity)) rows.push(entity);
  if (args.orderBy) {
    const key = COMPARE[specs[args.orderBy].scalar ?? 'ID'];
    const sign = args.orderDirection === 'desc' ? -1 : 1;
    const field = args.orderBy;
    rows = rows
      .map((entity, index) => ({ entity, index, value: entity[field] === null || entity[field] === undefined ? null : key(entity[field]) }))
      .sort((a, b) => {
        if (a.value === b.value) return a.index - b.index;
        if (a.value === null) return 1;
        if (b.value === null) return -1;
        return (a.value < b.value ? -1 : 1) * sign;
      })
      .map((r) => r.entity);
  } else if (args.orderDirection === 'desc') {
    rows.reverse();
  }
  return rows.slice(skip, skip + first);
}

/**
 * @param {object} options
 * @param {Record<string, { plural: string, single?: string, fields: Record<string, string> }>} options.entities
 * @param {() => { store: object, head: { number: number, hash: string, timestamp: number } }} options.source
 *   the store ({ getAt(type, id, block), all(type, block), candidates?(type, where, block) }) and the indexed head
 */
export function buildSchema({ entities, source }) {
  const parsed = Object.fromEntries(
    Object.entries(entities).map(([name, def]) => [name, { ...def, fieldSpecs: Object.fromEntries(Object.entries(def.fields).map(([f, s]) => [f, parseField(s)])) }]),
  );
  const objectTypes = {};
  const wrap = (data, block) => {
    if (!data) return null;
    const o = Object.create(data);
    o.__block = block;
    return o;
  };

  const OrderDirection = new GraphQLEnumType({ name: 'OrderDirection', values: { asc: { value: 'asc' }, desc: { value: 'desc' } } });
  const BlockHeight = new GraphQLInputObjectType({
    name: 'Block_height',
    fields: { number: { type: GraphQLInt }, number_gte: { type: GraphQLInt }, hash: { type: BytesScalar } },
  });

  const blockFor = (arg) => {
    const { head } = source();
    if (!arg) return undefined;
    if (arg.hash !== undefined) throw new GraphQLError('Queries by block hash are not supported; use block number');
    if (arg.number !== undefined && arg.number !== null) {
      if (arg.number < 0) throw new GraphQLError('block number must not be negative');
      if (arg.number > head.number) {
        throw new GraphQLError(`Failed to decode \`block.number\` value: \`subgraph has only indexed up to block number ${head.number} and data for block number ${arg.number} is therefore not yet available\``);
      }
      return arg.number;
    }
    if (arg.number_gte !== undefined && arg.number_gte !== null && arg.number_gte > head.number) {
      throw new GraphQLError(`block number ${arg.number_gte} is not yet indexed (head ${head.number})`);
    }
    return undefined;
  };

  // Filter and order types of every entity, shared by its root list field
  // and the list fields of other entities that hold it.
  const listArgs = {};
  for (const [name, def] of Object.entries(parsed)) {
    const scalarFields = Object.entries(def.fieldSpecs).filter(([, s]) => s.kind !== 'list');
    const Filter = new GraphQLInputObjectType({
      name: `${name}_filter`,
      fields: () => {
        const filterFields = {};
        for (const [field, spec] of scalarFields) {
          const type = spec.kind === 'ref' ? GraphQLString : SCALARS[spec.scalar];
          filterFields[field] = { type };
          filterFields[`${field}_not`] = { type };
          filterFields[`${field}_in`] = { type: new GraphQLList(new GraphQLNonNull(type)) };
          filterFields[`${field}_not_in`] = { type: new GraphQLList(new GraphQLNonNull(type)) };
          if (spec.scalar !== 'Boolean') for (const op of ORDER_OPS) filterFields[`${field}_${op}`] = { type };
          if (spec.kind === 'ref' || ['String', 'ID', 'Bytes'].includes(spec.scalar)) for (const op of TEXT_OPS) filterFields[`${field}_${op}`] = { type };
        }
        filterFields.and = { type: new GraphQLList(Filter) };
        filterFields.or = { type: new GraphQLList(Filter) };
        return filterFields;
      },
    });
    const OrderBy = new GraphQLEnumType({ name: `${name}_orderBy`, values: Object.fromEntries(scalarFields.map(([f]) => [f, { value: f }])) });
    listArgs[name] = {
      skip: { type: GraphQLInt, defaultValue: 0 },
      first: { type: GraphQLInt, defaultValue: 100 },
      orderBy: { type: OrderBy },
      orderDirection: { type: OrderDirection },
      where: { type: Filter },
    };
  }

  for (const [name, def] of Object.entries(parsed)) {
    objectTypes[name] = new GraphQLObjectType({
      name,
      fields: () =>
        Object.fromEntries(
          Object.entries(def.fieldSpecs).map(([field, spec]) => {
            if (spec.kind === 'scalar') {
              const type = SCALARS[spec.scalar];
              return [field, { type: field === 'id' ? new GraphQLNonNull(type) : type }];
            }
            if (spec.kind === 'ref') {
              return [
                field,
                {
                  type: objectTypes[spec.target],
                  resolve: (parent) => wrap(source().store.getAt(spec.target, parent[field], parent.__block), parent.__block),
                },
              ];
            }
            return [
              field,
              {
                type: new GraphQLNonNull(new GraphQLList(new GraphQLNonNull(objectTypes[spec.target]))),
                args: listArgs[spec.target],
                resolve: (parent, args) => {
                  const held = (parent[spec.key] ?? []).map((id) => source().store.getAt(spec.target, id, parent.__block)).filter(Boolean);
                  // Most reads take an entity's few events as they are.
                  const plain = !args.where && !args.orderBy && !args.orderDirection && args.skip === 0 && args.first >= held.length && args.first <= MAX_FIRST;
                  return (plain ? held : selectRows(held, args, parsed[spec.target].fieldSpecs)).map((e) => wrap(e, parent.__block));
                },
              },
            ];
          }),
        ),
    });
  }

  const queryFields = {};
  for (const [name, def] of Object.entries(parsed)) {
    const specs = def.fieldSpecs;
    const single = def.single ?? name[0].toLowerCase() + name.slice(1);
    queryFields[single] = {
      type: objectTypes[name],
      args: { id: { type: new GraphQLNonNull(GraphQLID) }, block: { type: BlockHeight } },
      resolve: (_, args) => {
        const block = blockFor(args.block);
        const id = String(args.id).toLowerCase();
        return wrap(source().store.getAt(name, id, block), block);
      },
    };
    queryFields[def.plural] = {
      type: new GraphQLNonNull(new GraphQLList(new GraphQLNonNull(objectTypes[name]))),
      args: { ...listArgs[name], block: { type: BlockHeight } },
      resolve: (_, args) => {
        const block = blockFor(args.block);
        const { store } = source();
        const entities = store.candidates?.(name, args.where, block) ?? store.all(name, block);
        return selectRows(entities, args, specs).map((entity) => wrap(entity, block));
      },
    };
  }

  const BlockInfo = new GraphQLObjectType({
    name: '_Block_',
    fields: { number: { type: new GraphQLNonNull(GraphQLInt) }, hash: { type: BytesScalar }, timestamp: { type: GraphQLInt } },
  });
  const Meta = new GraphQLObjectType({
    name: '_Meta_',
    fields: {
      block: { type: new GraphQLNonNull(BlockInfo) },
      deployment: { type: new GraphQLNonNull(GraphQLString) },
      hasIndexingErrors: { type: new GraphQLNonNull(GraphQLBoolean) },
    },
  });
  queryFields._meta = {
    type: Meta,
    args: { block: { type: BlockHeight } },
    resolve: () => {
      const { head } = source();
      return { block: head, deployment: 'devnet', hasIndexingErrors: false };
    },
  };

  return new GraphQLSchema({ query: new GraphQLObjectType({ name: 'Query', fields: queryFields }) });
}

// A direct executor for the plain queries the pages send: fields with
// arguments and nested selections, nothing else. The general executor
// works out every field's arguments again for every entity of a list and
// wraps every value in its bookkeeping, which for a few hundred
// transactions with their events costs more than reading them. Here each
// field's arguments are worked out once per request, and values go
// straight from the resolvers into the answer.
//
// Anything beyond that (fragments, directives, introspection, a second
// operation, an error anywhere) gives `undefined`, and the general
// executor answers instead, with its exact error and null semantics: the
// resolvers only read, so running them twice changes nothing.
import {
  getArgumentValues,
  getNullableType,
  getVariableValues,
  isInputObjectType,
  isLeafType,
  isListType,
  isNonNullType,
  isObjectType,
  Kind,
  valueFromAST,
} from 'graphql';

const UNSUPPORTED = Symbol('unsupported');

/**
 * The `data` of the document's answer, or undefined when the general
 * executor must answer. The document must have passed validation.
 */
export function directExecute(schema, document, variableValues, operationName) {
  const operations = document.definitions.filter((d) => d.kind === Kind.OPERATION_DEFINITION);
  if (operations.length !== 1 || document.definitions.length !== 1) return undefined;
  const [operation] = operations;
  if (operation.operation !== 'query' || (operationName !== undefined && operation.name?.value !== operationName)) return undefined;
  if (operation.directives?.length) return undefined;
  let variables = {};
  if (operation.variableDefinitions?.length) {
    const coerced = getVariableValues(schema, operation.variableDefinitions, variableValues ?? {}, { maxErrors: 1 });
    if (coerced.errors) return undefined;
    variables = coerced.coerced;
  }
  const run = { schema, variables, args: new Map(), plans: new Map() };
  try {
    const data = selectObject(run, schema.getQueryType(), operation.selectionSet, undefined);
    return data === UNSUPPORTED ? undefined : data;
  } catch {
    return undefined;
  }
}

/** Arguments of a field node, worked out on its first use in this request. */
function argumentsOf(run, fieldDef, node) {
  let args = run.args.get(node);
  if (!args) run.args.set(node, (args = literalArguments(fieldDef, node) ?? getArgumentValues(fieldDef, node, run.variables)));
  return args;
}

/**
 * The arguments of a field given by literals only, coerced as the general
 * executor does, or undefined to leave them (and any error) to it. The
 * general coercion visits every field an input type declares, hundreds for
 * a filter, for each argument; here only the fields the query gives.
 */
function literalArguments(fieldDef, node) {
  const given = new Map();
  for (const arg of node.arguments ?? []) {
    if (hasVariable(arg.value)) return undefined;
    given.set(arg.name.value, arg.value);
  }
  const args = {};
  for (const def of fieldDef.args) {
    const value = given.get(def.name);
    if (value === undefined) {
      if (def.defaultValue !== undefined) args[def.name] = def.defaultValue;
      else if (isNonNullType(def.type)) return undefined;
      continue;
    }
    const coerced = literalValue(def.type, value);
    if (coerced === undefined) return undefined;
    args[def.name] = coerced;
  }
  return args;
}

function hasVariable(node) {
  if (node.kind === Kind.VARIABLE) return true;
  if (node.kind === Kind.LIST) return node.values.some(hasVariable);
  if (node.kind === Kind.OBJECT) return node.fields.some((f) => hasVariable(f.value));
  return false;
}

/** Per input object type: its fields' places, or null when a field has a default or is required (the general coercion fills those in). */
const plainInputs = new WeakMap();
function plainInput(type) {
  if (!plainInputs.has(type)) {
    const fields = Object.values(type.getFields());
    const plain = !type.isOneOf && fields.every((f) => f.defaultValue === undefined && !isNonNullType(f.type));
    plainInputs.set(type, plain ? new Map(fields.map((f, i) => [f.name, { field: f, index: i }])) : null);
  }
  return plainInputs.get(type);
}

/** A literal as a value of `type` (undefined when it is none), as the general coercion gives it, fields in the type's order. */
function literalValue(type, node) {
  if (isNonNullType(type)) return node.kind === Kind.NULL ? undefined : literalValue(type.ofType, node);
  if (node.kind === Kind.NULL) return null;
  if (isListType(type)) {
    if (node.kind !== Kind.LIST) {
      const item = literalValue(type.ofType, node);
      return item === undefined ? undefined : [item];
    }
    const items = [];
    for (const itemNode of node.values) {
      const item = literalValue(type.ofType, itemNode);
      if (item === undefined) return undefined;
      items.push(item);
    }
    return items;
  }
  if (isInputObjectType(type)) {
    if (node.kind !== Kind.OBJECT) return undefined;
    const places = plainInput(type);
    if (!places) return valueFromAST(node, type);
    const known = node.fields.filter((f) => places.has(f.name.value)).sort((a, b) => places.get(a.name.value).index - places.get(b.name.value).index);
    const out = {};
    for (const fieldNode of known) {
      const value = literalValue(places.get(fieldNode.name.value).field.type, fieldNode.value);
      if (value === undefined) return undefined;
      out[fieldNode.name.value] = value;
    }
    return out;
  }
  if (!isLeafType(type)) return undefined;
  try {
    return type.parseLiteral(node, undefined);
  } catch {
    return undefined;
  }
}

/** How a value of an output type is completed, worked out once per type. */
const completions = new WeakMap();
function completionOf(type) {
  let c = completions.get(type);
  if (!c) {
    const nullable = getNullableType(type);
    c = { nonNull: isNonNullType(type) };
    if (isListType(nullable)) c.item = completionOf(nullable.ofType);
    else if (isLeafType(nullable)) c.leaf = nullable;
    else if (isObjectType(nullable)) c.object = nullable;
    completions.set(type, c);
  }
  return c;
}

/** The fields of a selection set on a type, worked out once per request; null when the set holds anything else than plain fields. */
function planOf(run, type, selectionSet) {
  let plan = run.plans.get(selectionSet);
  if (plan !== undefined) return plan;
  plan = [];
  const fields = type.getFields();
  const keys = new Set();
  for (const node of selectionSet.selections) {
    if (node.kind !== Kind.FIELD || node.directives?.length) {
      plan = null;
      break;
    }
    const name = node.name.value;
    const key = node.alias?.value ?? name;
    // The same response key twice is merged by the general executor; the prototype's key is no own key at all.
    if (keys.has(key) || key === '__proto__') {
      plan = null;
      break;
    }
    keys.add(key);
    if (name === '__typename') {
      plan.push({ key, typename: type.name });
      continue;
    }
    const fieldDef = fields[name];
    if (!fieldDef) {
      plan = null;
      break;
    }
    plan.push({ key, name, node, fieldDef, completion: completionOf(fieldDef.type) });
  }
  run.plans.set(selectionSet, plan);
  return plan;
}

function selectObject(run, type, selectionSet, parent) {
  const plan = planOf(run, type, selectionSet);
  if (!plan) return UNSUPPORTED;
  // Entities come wrapped with the block they were read at; their fields are on the wrapped object.
  const data = parent !== undefined && Object.hasOwn(parent, '__block') ? Object.getPrototypeOf(parent) : parent;
  const out = {};
  for (const entry of plan) {
    if (entry.typename !== undefined) {
      out[entry.key] = entry.typename;
      continue;
    }
    const { fieldDef } = entry;
    const value = fieldDef.resolve ? fieldDef.resolve(parent, argumentsOf(run, fieldDef, entry.node), undefined, undefined) : data[entry.name];
    if (typeof value === 'function' || (typeof value === 'object' && value !== null && typeof value.then === 'function')) return UNSUPPORTED;
    const done = complete(run, entry.completion, entry.node, value);
    if (done === UNSUPPORTED) return UNSUPPORTED;
    out[entry.key] = done;
  }
  return out;
}

function complete(run, completion, node, value) {
  if (value === null || value === undefined) return completion.nonNull ? UNSUPPORTED : null;
  if (completion.item) {
    if (!Array.isArray(value)) return UNSUPPORTED;
    const out = new Array(value.length);
    for (let i = 0; i < value.length; i++) {
      const item = complete(run, completion.item, node, value[i]);
      if (item === UNSUPPORTED) return UNSUPPORTED;
      out[i] = item;
    }
    return out;
  }
  if (completion.leaf) {
    // A leaf that serializes to nothing is an error, which the general executor reports.
    const serialized = completion.leaf.serialize(value);
    return serialized === undefined || serialized === null ? UNSUPPORTED : serialized;
  }
  if (completion.object && node.selectionSet) return selectObject(run, completion.object, node.selectionSet, value);
  return UNSUPPORTED;
}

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
  getNamedType,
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
  const run = { schema, variables, args: new Map() };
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

function selectObject(run, type, selectionSet, parent) {
  const fields = type.getFields();
  const out = Object.create(null);
  for (const node of selectionSet.selections) {
    if (node.kind !== Kind.FIELD || node.directives?.length) return UNSUPPORTED;
    const name = node.name.value;
    const key = node.alias?.value ?? name;
    // The same response key twice is merged by the general executor.
    if (key in out) return UNSUPPORTED;
    if (name === '__typename') {
      out[key] = type.name;
      continue;
    }
    const fieldDef = fields[name];
    if (!fieldDef) return UNSUPPORTED;
    const value = fieldDef.resolve ? fieldDef.resolve(parent, argumentsOf(run, fieldDef, node), undefined, undefined) : parent[name];
    if (typeof value === 'function' || (value && typeof value.then === 'function')) return UNSUPPORTED;
    const done = complete(run, fieldDef.type, node, value);
    if (done === UNSUPPORTED) return UNSUPPORTED;
    out[key] = done;
  }
  return out;
}

function complete(run, type, node, value) {
  if (value === null || value === undefined) return isNonNullType(type) ? UNSUPPORTED : null;
  const nullable = getNullableType(type);
  if (isListType(nullable)) {
    if (!Array.isArray(value)) return UNSUPPORTED;
    const out = new Array(value.length);
    for (let i = 0; i < value.length; i++) {
      const item = complete(run, nullable.ofType, node, value[i]);
      if (item === UNSUPPORTED) return UNSUPPORTED;
      out[i] = item;
    }
    return out;
  }
  if (isLeafType(nullable)) {
    // A leaf that serializes to nothing is an error, which the general executor reports.
    const serialized = nullable.serialize(value);
    return serialized === undefined || serialized === null ? UNSUPPORTED : serialized;
  }
  if (isObjectType(nullable) && node.selectionSet) return selectObject(run, getNamedType(nullable), node.selectionSet, value);
  return UNSUPPORTED;
}

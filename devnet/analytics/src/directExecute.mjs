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
  isLeafType,
  isListType,
  isNonNullType,
  isObjectType,
  Kind,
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
  if (!args) run.args.set(node, (args = getArgumentValues(fieldDef, node, run.variables)));
  return args;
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

// Bounds on what one GraphQL request may ask for: the service answers
// anyone on the loopback, so a request must not be able to make it build an
// answer of unbounded size.
import { GraphQLError, Kind } from 'graphql';

export const MAX_BODY_BYTES = 1 << 20;
export const MAX_DEPTH = 10;
/** Rows an answer may hold, counting each list field as `first` rows per parent row. */
export const MAX_COST = 500_000;
/** Field selections per request: the block look-ups send up to 1,000 aliases with a few fields each. */
export const MAX_FIELDS = 5_000;

function argumentValue(node, variables) {
  if (!node) return undefined;
  if (node.kind === Kind.VARIABLE) return variables?.[node.name.value];
  if (node.kind === Kind.INT) return Number(node.value);
  return undefined;
}

/**
 * Checks depth, field count and the worst-case number of rows of an
 * operation; returns an error list (empty when it may run).
 */
export function checkLimits(document, variables) {
  const fragments = new Map(document.definitions.filter((d) => d.kind === Kind.FRAGMENT_DEFINITION).map((d) => [d.name.value, d]));
  let fields = 0;
  let cost = 0;
  const errors = [];
  const visit = (selectionSet, depth, multiplier, seen) => {
    if (!selectionSet) return;
    if (depth > MAX_DEPTH) {
      errors.push(new GraphQLError(`Query is deeper than ${MAX_DEPTH} levels`));
      return;
    }
    for (const sel of selectionSet.selections) {
      if (errors.length) return;
      if (sel.kind === Kind.FIELD) {
        fields++;
        if (fields > MAX_FIELDS) {
          errors.push(new GraphQLError(`Query selects more than ${MAX_FIELDS} fields`));
          return;
        }
        const firstArg = sel.arguments?.find((a) => a.name.value === 'first');
        const isList = firstArg !== undefined || sel.arguments?.some((a) => a.name.value === 'where');
        const first = isList ? Number(argumentValue(firstArg?.value, variables) ?? 100) : 1;
        const rows = multiplier * (Number.isFinite(first) && first > 0 ? first : 1);
        cost += rows;
        if (cost > MAX_COST) {
          errors.push(new GraphQLError(`Query may return more than ${MAX_COST} rows; ask for fewer`));
          return;
        }
        visit(sel.selectionSet, depth + 1, rows, seen);
      } else if (sel.kind === Kind.INLINE_FRAGMENT) {
        visit(sel.selectionSet, depth, multiplier, seen);
      } else if (sel.kind === Kind.FRAGMENT_SPREAD) {
        const name = sel.name.value;
        if (seen.has(name)) continue;
        visit(fragments.get(name)?.selectionSet, depth, multiplier, new Set([...seen, name]));
      }
    }
  };
  for (const def of document.definitions) {
    if (def.kind === Kind.OPERATION_DEFINITION) visit(def.selectionSet, 1, 1, new Set());
  }
  return errors;
}

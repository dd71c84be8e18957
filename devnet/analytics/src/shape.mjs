// The shape of a query document: everything validation looks at except the
// literal values and the aliases. The block look-ups and the past-state
// reads differ from minute to minute only in their numbers and alias names,
// so a shape found valid once needs only its values checked again, each
// against the input type found for its place the first time. (Aliases
// matter only to the rule about two selections under one response name,
// which this service does not run.)
import { getNamedType, Kind, TypeInfo, visit, visitWithTypeInfo } from 'graphql';

const LITERAL_KINDS = {
  [Kind.INT]: 'i',
  [Kind.FLOAT]: 'f',
  [Kind.STRING]: 's',
  [Kind.NULL]: 'n',
};

/**
 * The shape as a text with the document's literal value nodes in order, or
 * null for a node this function does not know (the document is then checked
 * in full): { key, literals }.
 */
export function queryShape(document) {
  const out = [];
  const literals = [];
  const fail = () => {
    throw new ShapeUnknown();
  };
  const type = (node) => {
    if (node.kind === Kind.NAMED_TYPE) out.push(node.name.value);
    else if (node.kind === Kind.LIST_TYPE) {
      out.push('[');
      type(node.type);
      out.push(']');
    } else if (node.kind === Kind.NON_NULL_TYPE) {
      type(node.type);
      out.push('!');
    } else fail();
  };
  const value = (node) => {
    const literal = LITERAL_KINDS[node.kind];
    if (literal) {
      if (node.kind !== Kind.NULL) literals.push(node);
      return out.push(literal);
    }
    switch (node.kind) {
      case Kind.BOOLEAN:
        literals.push(node);
        return out.push(node.value ? 'T' : 'F');
      case Kind.ENUM:
        literals.push(node);
        return out.push(`e${node.value}`);
      case Kind.VARIABLE:
        return out.push(`$${node.name.value}`);
      case Kind.LIST:
        out.push('[');
        for (const item of node.values) value(item);
        return out.push(']');
      case Kind.OBJECT:
        out.push('{');
        for (const field of node.fields) {
          out.push(field.name.value, ':');
          value(field.value);
        }
        return out.push('}');
      default:
        return fail();
    }
  };
  const args = (list) => {
    if (!list?.length) return;
    out.push('(');
    for (const arg of list) {
      out.push(arg.name.value, ':');
      value(arg.value);
    }
    out.push(')');
  };
  const directives = (list) => {
    for (const directive of list ?? []) {
      out.push('@', directive.name.value);
      args(directive.arguments);
    }
  };
  const selections = (set) => {
    if (!set) return;
    out.push('{');
    for (const node of set.selections) {
      if (node.kind === Kind.FIELD) {
        out.push(' ', node.name.value);
        args(node.arguments);
        directives(node.directives);
        selections(node.selectionSet);
      } else if (node.kind === Kind.FRAGMENT_SPREAD) {
        out.push(' ...', node.name.value);
        directives(node.directives);
      } else if (node.kind === Kind.INLINE_FRAGMENT) {
        out.push(' ...on ', node.typeCondition?.name.value ?? '');
        directives(node.directives);
        selections(node.selectionSet);
      } else fail();
    }
    out.push('}');
  };
  try {
    for (const def of document.definitions) {
      if (def.kind === Kind.OPERATION_DEFINITION) {
        out.push(def.operation, ' ', def.name?.value ?? '', '(');
        for (const v of def.variableDefinitions ?? []) {
          out.push('$', v.variable.name.value, ':');
          type(v.type);
          if (v.defaultValue) {
            out.push('=');
            value(v.defaultValue);
          }
          directives(v.directives);
        }
        out.push(')');
      } else if (def.kind === Kind.FRAGMENT_DEFINITION) {
        out.push('fragment ', def.name.value, ' on ', def.typeCondition.name.value);
      } else fail();
      directives(def.directives);
      selections(def.selectionSet);
      out.push('\n');
    }
  } catch (err) {
    if (err instanceof ShapeUnknown) return null;
    throw err;
  }
  return { key: out.join(''), literals };
}

class ShapeUnknown extends Error {}

/** The leaf input type at the place of each literal of a valid document (undefined where there is none). */
export function literalTypes(schema, document, literals) {
  const typeInfo = new TypeInfo(schema);
  const found = new Map();
  const note = (node) => void found.set(node, getNamedType(typeInfo.getInputType()));
  visit(document, visitWithTypeInfo(typeInfo, { IntValue: note, FloatValue: note, StringValue: note, BooleanValue: note, EnumValue: note }));
  return literals.map((node) => found.get(node));
}

/** Whether every literal reads as a value of the type found for its place (the check validation makes of values). */
export function literalsFit(literals, types) {
  if (literals.length !== types.length) return false;
  for (let i = 0; i < literals.length; i++) {
    const type = types[i];
    if (!type?.parseLiteral) return false;
    try {
      if (type.parseLiteral(literals[i], undefined) === undefined) return false;
    } catch {
      return false;
    }
  }
  return true;
}

// Pure comparisons between compiled and deployed code.

/**
 * The code without the compiler's metadata trailer: the last two bytes give
 * the length of the CBOR block before them. Used only to explain a mismatch.
 */
export function withoutMetadata(hex) {
  const code = hex.replace(/^0x/, '').toLowerCase();
  if (code.length < 4) return code;
  const length = parseInt(code.slice(-4), 16) * 2;
  return length + 4 <= code.length ? code.slice(0, code.length - length - 4) : code;
}

/** The last contract declared in a source: the name the file is compiled under. */
export function mainContractName(source) {
  const names = [...source.matchAll(/^\s*(?:abstract\s+)?contract\s+([A-Za-z_$][A-Za-z0-9_$]*)\b/gm)].map((m) => m[1]);
  return names.at(-1) ?? null;
}

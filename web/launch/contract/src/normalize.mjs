/**
 * The form in which the source is submitted for verification: no white space
 * at line ends, none around the whole. The bytecode commits to the hash of
 * the exact text compiled, so the shipped source is already in this form.
 */
export function normalizeSource(text) {
  return text
    .split(/\r?\n/)
    .map((line) => line.trimEnd())
    .join('\n')
    .trim()
}

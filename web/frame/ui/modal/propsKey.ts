/** JSON text of a dialog's properties; big integers are written "#bigint." + digits so they compare too. */
export function propsKey(props: unknown): string {
  try {
    return JSON.stringify(props, (_key, value) => (typeof value === 'bigint' ? `#bigint.${value.toString()}` : value)) ?? ''
  } catch {
    // Circular properties cannot be compared: treat them as changed.
    return `#unserializable.${Math.random()}`
  }
}

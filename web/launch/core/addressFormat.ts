const ADDRESS_FORMAT = /^0x[0-9a-fA-F]{40}$/

/** "0x" and exactly 40 hexadecimal digits: the form of an address a user types. */
export function isAddressFormat(value: string): value is `0x${string}` {
  return ADDRESS_FORMAT.test(value)
}

/** The problem of a typed contract address, or undefined when its form is right. */
export function contractAddressError(value: string): string | undefined {
  const trimmed = value.trim()
  if (trimmed === '') return 'Contract address required'
  if (!isAddressFormat(trimmed)) return 'Invalid contract address format'
  return undefined
}

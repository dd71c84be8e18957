/**
 * Values are written into query texts as GraphQL literals rather than variables, so the
 * queries do not depend on the indexer's scalar type names. Every literal is escaped or
 * validated here, so user text can never change the query's structure.
 */
export const gqlString = (value: string): string => JSON.stringify(value)

const ADDRESS = /^0x[0-9a-fA-F]{40}$/

export function gqlAddress(value: string): string {
  if (!ADDRESS.test(value)) throw new InvalidQueryInputError(`not an address: ${value.slice(0, 50)}`)
  return JSON.stringify(value.toLowerCase())
}

export const gqlAddressList = (values: readonly string[]): string => `[${values.map(gqlAddress).join(', ')}]`

export function gqlInteger(value: number): string {
  if (!Number.isSafeInteger(value)) throw new InvalidQueryInputError(`not an integer: ${value}`)
  return String(value)
}

/** `, block: { number: n }` for a past state, nothing for the current one. */
export const gqlBlockArgument = (block: number | undefined): string => (block === undefined ? '' : `, block: { number: ${gqlInteger(block)} }`)

export class InvalidQueryInputError extends Error {
  public constructor(what: string) {
    super(`Invalid query input: ${what}`)
    this.name = 'InvalidQueryInputError'
  }
}

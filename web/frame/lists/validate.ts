// Compiled ahead of time (scripts/token-list-validator.js): the site's script
// policy does not let a schema be compiled into code in the browser.
import validateTokenListDocument from './tokenListValidator.generated'
import type { TokenList } from './types'

interface ValidationError {
  instancePath: string
  message?: string
}

type Validator = ((data: unknown) => boolean) & { errors?: ValidationError[] | null }

const validator = validateTokenListDocument as unknown as Validator

/** Returns undefined for a valid list, else the violations as "path message; …". */
export function tokenListErrors(json: unknown): string | undefined {
  if (validator(json)) return undefined
  const text = (validator.errors ?? []).map((e) => `${e.instancePath} ${e.message ?? ''}`.trim()).join('; ')
  return text || 'unknown error'
}

export function assertTokenList(json: unknown): TokenList {
  const errors = tokenListErrors(json)
  if (errors) throw new Error(`Token list failed validation: ${errors}`)
  return json as TokenList
}

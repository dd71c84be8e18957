import Ajv from 'ajv'
import addFormats from 'ajv-formats'
import { tokenListSchema } from './schema'
import type { TokenList } from './types'

let compiled: ReturnType<Ajv['compile']> | undefined

function validator() {
  if (!compiled) {
    const ajv = new Ajv({ allErrors: true, strict: false })
    addFormats(ajv)
    compiled = ajv.compile(tokenListSchema)
  }
  return compiled
}

/** Returns undefined for a valid list, else the violations as "path message; …". */
export function tokenListErrors(json: unknown): string | undefined {
  const validate = validator()
  if (validate(json)) return undefined
  const text = (validate.errors ?? []).map((e) => `${e.instancePath} ${e.message ?? ''}`.trim()).join('; ')
  return text || 'unknown error'
}

export function assertTokenList(json: unknown): TokenList {
  const errors = tokenListErrors(json)
  if (errors) throw new Error(`Token list failed validation: ${errors}`)
  return json as TokenList
}

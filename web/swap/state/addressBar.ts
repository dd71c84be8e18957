import { getAddress, isAddress } from 'viem'
import { Field } from '../../exchange'

export type SwapQuery = Record<string, string | string[] | undefined>

/** A repeated key counts by its first value, as the router gives it. */
function first(value: string | string[] | undefined): string | undefined {
  return Array.isArray(value) ? value[0] : value
}

function currencyIdFromQuery(value: string | undefined, nativeSymbol: string): string {
  if (typeof value === 'string' && isAddress(value, { strict: false })) return getAddress(value)
  return nativeSymbol.toUpperCase()
}

/** Text whose leading part reads as a number is typed as it stands; anything else types nothing. */
function typedValueFromQuery(value: string | undefined): string {
  return typeof value === 'string' && !Number.isNaN(Number.parseFloat(value)) ? value : ''
}

function fieldFromQuery(value: string | undefined): Field {
  return typeof value === 'string' && value.toLowerCase() === 'output' ? Field.OUTPUT : Field.INPUT
}

/**
 * The swap state the address bar asks for. Both sides naming the same
 * currency leaves one empty: the input side when `outputCurrency` was given,
 * else the output side.
 */
export function swapStateFromQuery(
  query: SwapQuery,
  defaults: { nativeSymbol: string; defaultOutputCurrencyId: string | undefined },
): { inputCurrencyId: string; outputCurrencyId: string; typedValue: string; field: Field; recipient: null } {
  const outputGiven = first(query.outputCurrency) !== undefined
  let inputCurrencyId = currencyIdFromQuery(first(query.inputCurrency), defaults.nativeSymbol)
  let outputCurrencyId = outputGiven
    ? currencyIdFromQuery(first(query.outputCurrency), defaults.nativeSymbol)
    : defaults.defaultOutputCurrencyId
      ? currencyIdFromQuery(defaults.defaultOutputCurrencyId, defaults.nativeSymbol)
      : ''
  if (inputCurrencyId === outputCurrencyId) {
    if (outputGiven) inputCurrencyId = ''
    else outputCurrencyId = ''
  }
  return {
    inputCurrencyId,
    outputCurrencyId,
    typedValue: typedValueFromQuery(first(query.exactAmount)),
    field: fieldFromQuery(first(query.exactField)),
    recipient: null,
  }
}

/** The query after a currency choice or switch: empty values drop their key; every other key stays. */
export function queryWithCurrencies(query: SwapQuery, changes: { inputCurrency?: string; outputCurrency?: string }): SwapQuery {
  const next: SwapQuery = { ...query }
  for (const key of ['inputCurrency', 'outputCurrency'] as const) {
    if (!(key in changes)) continue
    const value = changes[key]
    if (value) next[key] = value
    else delete next[key]
  }
  return next
}

/**
 * The address-bar changes for choosing `currencyId` on one side: when it is
 * the other side's currency, the other side takes this side's old one.
 */
export function addressBarAfterSelect(
  field: Field,
  currencyId: string,
  ids: { [Field.INPUT]: string | undefined; [Field.OUTPUT]: string | undefined },
): { inputCurrency?: string; outputCurrency?: string } {
  const key = field === Field.INPUT ? 'inputCurrency' : 'outputCurrency'
  const otherKey = field === Field.INPUT ? 'outputCurrency' : 'inputCurrency'
  const otherField = field === Field.INPUT ? Field.OUTPUT : Field.INPUT
  const changes: { inputCurrency?: string; outputCurrency?: string } = {}
  if (currencyId === ids[otherField]) changes[otherKey] = ids[field] ?? ''
  changes[key] = currencyId
  return changes
}

/** The address-bar changes for the switch button. */
export function addressBarAfterSwitch(ids: { [Field.INPUT]: string | undefined; [Field.OUTPUT]: string | undefined }) {
  return { inputCurrency: ids[Field.OUTPUT] ?? '', outputCurrency: ids[Field.INPUT] ?? '' }
}

/** One text per query whatever the order of its keys. */
function queryKey(query: SwapQuery): string {
  return JSON.stringify(
    Object.keys(query)
      .sort()
      .map((key) => [key, query[key]]),
  )
}

/**
 * Tells the form's own address-bar writes from the user's. The router
 * reports a query the form wrote a moment later; reading it back would
 * replace the whole state, erasing an amount typed meanwhile.
 */
export function ownQueryWrites() {
  const pending: string[] = []
  return {
    wrote(query: SwapQuery) {
      pending.push(queryKey(query))
    },
    /** True for a query the form wrote itself (each write counts once); false for any other. */
    isOwn(query: SwapQuery): boolean {
      const at = pending.indexOf(queryKey(query))
      if (at < 0) {
        // another query arrived: the writes before it will never be reported as such
        pending.length = 0
        return false
      }
      pending.splice(0, at + 1)
      return true
    },
  }
}

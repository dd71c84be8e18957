import { describe, expect, test } from 'vitest'
import { Field } from '../../exchange'
import { addressBarAfterSelect, addressBarAfterSwitch, ownQueryWrites, queryWithCurrencies, swapStateFromQuery } from './addressBar'

const DEX = '0x57fde0a71132198BBeC939B98976993d8D89D225'
const USDC = '0x15D38573d2feeb82e7ad5187aB8c1D52810B1f07'
const defaults = { nativeSymbol: 'pls', defaultOutputCurrencyId: DEX }

describe('swap state from the address bar', () => {
  test.each([
    {
      name: 'nothing: native in, the exchange token out',
      query: {},
      expected: { inputCurrencyId: 'PLS', outputCurrencyId: DEX, typedValue: '', field: Field.INPUT },
    },
    {
      name: 'an address in any case is taken checksummed',
      query: { inputCurrency: USDC.toLowerCase() },
      expected: { inputCurrencyId: USDC, outputCurrencyId: DEX },
    },
    { name: 'anything else as input means native', query: { inputCurrency: 'DOGE' }, expected: { inputCurrencyId: 'PLS' } },
    {
      name: 'a given output that is not an address means native',
      query: { inputCurrency: USDC, outputCurrency: 'x' },
      expected: { inputCurrencyId: USDC, outputCurrencyId: 'PLS' },
    },
    {
      name: 'input equal to the default output empties the output side',
      query: { inputCurrency: DEX },
      expected: { inputCurrencyId: DEX, outputCurrencyId: '' },
    },
    {
      name: 'both given and equal empties the input side',
      query: { inputCurrency: USDC, outputCurrency: USDC.toLowerCase() },
      expected: { inputCurrencyId: '', outputCurrencyId: USDC },
    },
    {
      name: 'exactAmount 2 with exactField OUTPUT types into the output',
      query: { exactAmount: '2', exactField: 'OUTPUT' },
      expected: { typedValue: '2', field: Field.OUTPUT },
    },
    {
      name: 'text with a numeric start is kept as typed',
      query: { exactAmount: '2.5abc', exactField: 'input' },
      expected: { typedValue: '2.5abc', field: Field.INPUT },
    },
    {
      name: 'a non-number types nothing; another field name means input',
      query: { exactAmount: 'abc', exactField: 'out' },
      expected: { typedValue: '', field: Field.INPUT },
    },
    {
      name: 'a repeated key counts by its first value',
      query: { inputCurrency: [USDC, DEX], exactAmount: ['1', '9'] },
      expected: { inputCurrencyId: USDC, typedValue: '1' },
    },
  ])('$name', ({ query, expected }) => {
    expect(swapStateFromQuery(query, defaults)).toMatchObject({ ...expected, recipient: null })
  })

  test('without a default output token the output side stays empty', () => {
    expect(swapStateFromQuery({}, { nativeSymbol: 'PLS', defaultOutputCurrencyId: undefined }).outputCurrencyId).toBe('')
  })
})

describe('address-bar writes', () => {
  const ids = { [Field.INPUT]: 'PLS', [Field.OUTPUT]: DEX }
  test.each([
    { name: 'a new output', field: Field.OUTPUT, id: USDC, expected: { outputCurrency: USDC } },
    {
      name: 'the output currency chosen as input: the output key takes the old input',
      field: Field.INPUT,
      id: DEX,
      expected: { outputCurrency: 'PLS', inputCurrency: DEX },
    },
  ])('$name', ({ field, id, expected }) => {
    expect(addressBarAfterSelect(field, id, ids)).toEqual(expected)
  })

  test('switch writes the old ids the other way round; empty values drop their key', () => {
    const changes = addressBarAfterSwitch({ [Field.INPUT]: 'PLS', [Field.OUTPUT]: '' })
    expect(changes).toEqual({ inputCurrency: '', outputCurrency: 'PLS' })
    expect(queryWithCurrencies({ inputCurrency: 'PLS', exactAmount: '2' }, changes)).toEqual({ outputCurrency: 'PLS', exactAmount: '2' })
  })
})

describe("the form's own address-bar writes", () => {
  test('a written query reported back is own once, in any key order; the first load and user edits are not', () => {
    const writes = ownQueryWrites()
    expect(writes.isOwn({})).toBe(false)
    writes.wrote({ inputCurrency: USDC, exactAmount: '1' })
    expect(writes.isOwn({ exactAmount: '1', inputCurrency: USDC })).toBe(true)
    // the same query typed by the user afterwards is read
    expect(writes.isOwn({ exactAmount: '1', inputCurrency: USDC })).toBe(false)
  })

  test('quick writes reported only as the last one are all consumed', () => {
    const writes = ownQueryWrites()
    writes.wrote({ inputCurrency: USDC })
    writes.wrote({ inputCurrency: USDC, outputCurrency: 'PLS' })
    expect(writes.isOwn({ inputCurrency: USDC, outputCurrency: 'PLS' })).toBe(true)
    expect(writes.isOwn({ inputCurrency: USDC })).toBe(false)
  })

  test('a foreign query in between forgets the pending writes', () => {
    const writes = ownQueryWrites()
    writes.wrote({ inputCurrency: USDC })
    expect(writes.isOwn({ inputCurrency: DEX })).toBe(false)
    expect(writes.isOwn({ inputCurrency: USDC })).toBe(false)
  })
})

import { describe, expect, test } from 'vitest'
import { Field, replaceBridgeState, replaceSwapState, selectCurrency, setRecipient, switchCurrencies, typeInput } from './actions'
import { initialSwapState, swapReducer, type SwapState } from './reducer'

const state = ({ input = 'PLS', output = '0xDex', ...o }: Partial<SwapState> & { input?: string; output?: string } = {}): SwapState => ({
  ...initialSwapState,
  typedValue: '1.5',
  ...o,
  [Field.INPUT]: { currencyId: input },
  [Field.OUTPUT]: { currencyId: output },
})

describe('swap reducer', () => {
  test('starts empty, typing into the input side', () => {
    expect(swapReducer(undefined, { type: '@@init' })).toEqual({
      independentField: Field.INPUT,
      typedValue: '',
      [Field.INPUT]: { currencyId: '' },
      [Field.OUTPUT]: { currencyId: '' },
      recipient: null,
    })
  })

  test.each([
    {
      name: 'selectCurrency of a new currency changes only that side',
      before: state(),
      action: selectCurrency({ field: Field.OUTPUT, currencyId: '0xUsdc' }),
      after: state({ output: '0xUsdc' }),
    },
    {
      name: 'selectCurrency of the other side’s currency exchanges the sides and flips the typed side',
      before: state(),
      action: selectCurrency({ field: Field.INPUT, currencyId: '0xDex' }),
      after: state({ input: '0xDex', output: 'PLS', independentField: Field.OUTPUT }),
    },
    {
      name: 'switchCurrencies exchanges the ids, flips the typed side and keeps the text',
      before: state({ independentField: Field.OUTPUT }),
      action: switchCurrencies(),
      after: state({ input: '0xDex', output: 'PLS', independentField: Field.INPUT }),
    },
    {
      name: 'typeInput sets the side and the text',
      before: state(),
      action: typeInput({ field: Field.OUTPUT, typedValue: '7' }),
      after: state({ independentField: Field.OUTPUT, typedValue: '7' }),
    },
    {
      name: 'setRecipient opens the send field with empty text',
      before: state(),
      action: setRecipient({ recipient: '' }),
      after: state({ recipient: '' }),
    },
    {
      name: 'replaceSwapState replaces everything',
      before: state({ recipient: '0xabc' }),
      action: replaceSwapState({ field: Field.OUTPUT, typedValue: '2', inputCurrencyId: '0xA', outputCurrencyId: '', recipient: null }),
      after: state({ input: '0xA', output: '', independentField: Field.OUTPUT, typedValue: '2', recipient: null }),
    },
    {
      name: 'replaceBridgeState replaces the input side, field and text only',
      before: state({ recipient: '0xabc' }),
      action: replaceBridgeState({ field: Field.OUTPUT, typedValue: '3', inputCurrencyId: '0xB' }),
      after: state({ input: '0xB', independentField: Field.OUTPUT, typedValue: '3', recipient: '0xabc' }),
    },
  ])('$name', ({ before, action, after }) => {
    const frozen = Object.freeze(structuredClone(before))
    expect(swapReducer(frozen, action)).toEqual(after)
    expect(action.type.startsWith('swap/')).toBe(true)
  })
})

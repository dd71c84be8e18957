// @vitest-environment jsdom
import { act, renderHook } from '@testing-library/react'
import type { ReactNode } from 'react'
import { Provider } from 'react-redux'
import { expect, test } from 'vitest'
import { makeStore } from '../../frame/state/store'
import { useBurnActionHandlers, useBurnState } from './burnHooks'
import { BurnField } from './burnState'

test('a typed burn input lives in the application store: a page mounted later sees it, until it is changed', () => {
  const store = makeStore()
  const wrapper = ({ children }: { children: ReactNode }) => <Provider store={store}>{children}</Provider>
  const first = renderHook(() => ({ state: useBurnState(), ...useBurnActionHandlers() }), { wrapper })
  expect(first.result.current.state).toEqual({ independentField: BurnField.LIQUIDITY_PERCENT, typedValue: '0' })
  act(() => first.result.current.onUserInput(BurnField.LIQUIDITY_PERCENT, '75'))
  first.unmount()

  const second = renderHook(() => ({ state: useBurnState(), ...useBurnActionHandlers() }), { wrapper })
  expect(second.result.current.state).toEqual({ independentField: BurnField.LIQUIDITY_PERCENT, typedValue: '75' })
  act(() => second.result.current.onUserInput(BurnField.LIQUIDITY, '0.1'))
  expect((store.getState() as { burn?: unknown }).burn).toEqual({ independentField: BurnField.LIQUIDITY, typedValue: '0.1' })
})

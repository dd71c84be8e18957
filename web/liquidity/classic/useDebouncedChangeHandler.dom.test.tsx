// @vitest-environment jsdom
import { act, renderHook } from '@testing-library/react'
import { afterEach, beforeEach, expect, test, vi } from 'vitest'
import { useDebouncedChangeHandler } from './useDebouncedChangeHandler'

beforeEach(() => vi.useFakeTimers())
afterEach(() => vi.useRealTimers())

function setup() {
  const onChange = vi.fn()
  const hook = renderHook(({ value }) => useDebouncedChangeHandler(value, onChange, 100), { initialProps: { value: 0 } })
  return { onChange, hook }
}

test('the local value follows at once; the handler hears only the value that rested 100 ms', () => {
  const { onChange, hook } = setup()
  act(() => hook.result.current[1](10))
  act(() => vi.advanceTimersByTime(99))
  act(() => hook.result.current[1](20))
  expect(hook.result.current[0]).toBe(20)
  act(() => vi.advanceTimersByTime(99))
  expect(onChange).not.toHaveBeenCalled()
  act(() => vi.advanceTimersByTime(1))
  expect(onChange.mock.calls).toEqual([[20]])
})

test('an outside change replaces the local value and cancels the pending call', () => {
  const { onChange, hook } = setup()
  act(() => hook.result.current[1](40))
  hook.rerender({ value: 0 + 75 })
  expect(hook.result.current[0]).toBe(75)
  act(() => vi.advanceTimersByTime(500))
  expect(onChange).not.toHaveBeenCalled()
})

// @vitest-environment jsdom
import { act, cleanup, render, screen } from '@testing-library/react'
import { useState } from 'react'
import { ThemeProvider } from 'styled-components'
import { afterEach, beforeAll, describe, expect, test, vi } from 'vitest'
import { MatchBreakpointsProvider, useMatchBreakpoints } from './breakpoints/MatchBreakpointsProvider'
import { Modal_Modal } from './modal/Modal'
import { ModalLayerPart, ModalProvider } from './modal/ModalContext'
import { Modal_useModal } from './modal/useModal'
import { lightTheme } from './theme/themes'
import { ToastsProvider, useToast } from './toast/ToastsProvider'

vi.mock('framer-motion', async () => {
  // Animations finish at once in tests: exits unmount immediately.
  const React = await import('react')
  const strip = ({ initial, animate, exit, transition, drag, dragConstraints, dragSnapToOrigin, onDragEnd, ...rest }: Record<string, unknown>) => rest
  const motion = new Proxy(
    {},
    { get: (_t, tag: string) => React.forwardRef((props: Record<string, unknown>, ref) => React.createElement(tag, { ...strip(props), ref })) },
  )
  return { motion, AnimatePresence: ({ children }: { children: unknown }) => children }
})

afterEach(cleanup)
// The dialog layer is fetched on demand; here it is in before the first dialog opens.
beforeAll(async () => {
  await Promise.all([ModalLayerPart.load(), Modal_Modal.load()])
})

function Shown({ label, onDismiss }: { label: string; onDismiss?: () => void }) {
  return (
    <div role="dialog">
      {label}
      <button type="button" onClick={onDismiss}>
        close
      </button>
    </div>
  )
}

function Frame({ children }: { children: React.ReactNode }) {
  return (
    <ThemeProvider theme={lightTheme}>
      <MatchBreakpointsProvider>
        <ModalProvider>{children}</ModalProvider>
      </MatchBreakpointsProvider>
    </ThemeProvider>
  )
}

function Opener({ id, update }: { id: string; update?: boolean }) {
  const [count, setCount] = useState(0)
  const [present, dismiss] = Modal_useModal(<Shown label={`${id} ${count}`} />, true, update ?? false, id)
  return (
    <>
      <button type="button" onClick={present}>{`open ${id}`}</button>
      <button type="button" onClick={dismiss}>{`dismiss ${id}`}</button>
      <button type="button" onClick={() => setCount((c) => c + 1)}>{`bump ${id}`}</button>
    </>
  )
}

const click = (name: string) => act(() => screen.getByRole('button', { name }).click())

describe('dialogs', () => {
  test('one dialog at a time; dismiss closes only its own; the element gets onDismiss', () => {
    render(
      <Frame>
        <Opener id="a" />
        <Opener id="b" />
      </Frame>,
    )
    click('open a')
    click('open b')
    expect(screen.getAllByRole('dialog').map((d) => d.textContent)).toEqual(['b 0close'])
    click('dismiss a')
    expect(screen.queryByRole('dialog')).not.toBeNull()
    click('close')
    expect(screen.queryByRole('dialog')).toBeNull()
  })

  test.each([
    [true, 'u 1close'],
    [false, 'u 0close'],
  ])('with update-on-property-change %s, a changed property shows %j', (update, shown) => {
    render(
      <Frame>
        <Opener id="u" update={update} />
      </Frame>,
    )
    click('open u')
    click('bump u')
    expect(screen.getByRole('dialog').textContent).toBe(shown)
  })

  test('the backdrop closes the dialog', () => {
    render(
      <Frame>
        <Opener id="a" />
      </Frame>,
    )
    click('open a')
    act(() => screen.getByTestId('modal-backdrop').click())
    expect(screen.queryByRole('dialog')).toBeNull()
  })
})

describe('contexts used outside their providers', () => {
  test.each([
    ['toasts', () => useToast(), 'Toasts context undefined'],
    ['breakpoints', () => useMatchBreakpoints(), 'Match Breakpoint context is undefined'],
  ])('%s fail with their message', (_name, hook, message) => {
    const Probe = () => {
      hook()
      return null
    }
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    expect(() => render(<Probe />)).toThrow(message)
    vi.mocked(console.error).mockRestore()
  })

  test('a repeated toast title replaces the older toast', () => {
    let api: ReturnType<typeof useToast> | undefined
    const Probe = () => {
      api = useToast()
      return null
    }
    render(
      <ToastsProvider>
        <Probe />
      </ToastsProvider>,
    )
    act(() => api!.toastError('Failed', 'one'))
    act(() => api!.toastSuccess('Done'))
    act(() => api!.toastError('Failed', 'two'))
    expect(api!.toasts.map((t) => [t.title, t.type, t.description])).toEqual([
      ['Failed', 'danger', 'two'],
      ['Done', 'success', undefined],
    ])
  })
})

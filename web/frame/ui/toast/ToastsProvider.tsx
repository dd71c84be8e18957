import { createContext, useCallback, useContext, useMemo, useState, type ReactNode } from 'react'
import { pushToast, type Toast, type ToastType } from './toastList'

export interface ToastContextApi {
  toasts: Toast[]
  clear: () => void
  remove: (id: string) => void
  toastError: (title: string, description?: ReactNode) => void
  toastInfo: (title: string, description?: ReactNode) => void
  toastSuccess: (title: string, description?: ReactNode) => void
  toastWarning: (title: string, description?: ReactNode) => void
}

const ToastsContext = createContext<ToastContextApi | undefined>(undefined)

export function ToastsProvider({ children }: { children: ReactNode }) {
  const [toasts, setToasts] = useState<Toast[]>([])
  const add = useCallback((type: ToastType) => (title: string, description?: ReactNode) => setToasts((list) => pushToast(list, title, description, type)), [])
  const api = useMemo<ToastContextApi>(
    () => ({
      toasts,
      clear: () => setToasts([]),
      remove: (id) => setToasts((list) => list.filter((t) => t.id !== id)),
      toastError: add('danger'),
      toastInfo: add('info'),
      toastSuccess: add('success'),
      toastWarning: add('warning'),
    }),
    [toasts, add],
  )
  return <ToastsContext.Provider value={api}>{children}</ToastsContext.Provider>
}

export function useToast(): ToastContextApi {
  const api = useContext(ToastsContext)
  if (api === undefined) throw new Error('Toasts context undefined')
  return api
}

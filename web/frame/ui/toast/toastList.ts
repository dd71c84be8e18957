export type ToastType = 'success' | 'danger' | 'warning' | 'info'

export interface Toast {
  id: string
  title: string
  description?: unknown
  type: ToastType
}

export function kebabCase(text: string): string {
  return text
    .replace(/([a-z0-9])([A-Z])/g, '$1-$2')
    .replace(/[^A-Za-z0-9]+/g, '-')
    .replace(/^-+|-+$/g, '')
    .toLowerCase()
}

/** A new toast goes on top and replaces any toast with the same id (the same title). */
export function pushToast(list: Toast[], title: string, description: unknown, type: ToastType): Toast[] {
  const toast: Toast = { id: kebabCase(title), title, description, type }
  return [toast, ...list.filter((t) => t.id !== toast.id)]
}

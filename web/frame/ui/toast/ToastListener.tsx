import { useEffect, useRef, useState, type ReactNode } from 'react'
import styled from 'styled-components'
import { useToast } from './ToastsProvider'
import type { Toast } from './toastList'

const TOAST_TTL_MS = 6000
const FADE_MS = 250
const TOP_PX = 80
const GAP_PX = 24

const Stack = styled.div`
  position: fixed;
  top: ${TOP_PX}px;
  right: 16px;
  z-index: ${({ theme }) => theme.zIndices.modal + 1};
  display: flex;
  flex-direction: column;
  gap: ${GAP_PX}px;
`

const Card = styled.div<{ $type: Toast['type']; $visible: boolean }>`
  min-width: 280px;
  max-width: 360px;
  padding: 12px 16px;
  border-radius: 16px;
  text-align: left;
  color: #fff;
  background: ${({ $type }) => ({ success: '#1b7b55', danger: '#a32a3a', warning: '#a3702a', info: '#2a5ea3' })[$type]};
  opacity: ${({ $visible }) => ($visible ? 1 : 0)};
  transition: opacity ${FADE_MS}ms;
`

function ToastItem({ toast, onRemove }: { toast: Toast; onRemove: (id: string) => void }) {
  const timer = useRef<ReturnType<typeof setTimeout>>()
  const [visible, setVisible] = useState(false)
  const start = () => {
    clearTimeout(timer.current)
    timer.current = setTimeout(() => onRemove(toast.id), TOAST_TTL_MS)
  }
  useEffect(() => {
    setVisible(true)
    start()
    return () => clearTimeout(timer.current)
    // Restart only when a toast with this id is replaced by a newer one.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [toast])
  return (
    <Card $type={toast.type} $visible={visible} role="alert" onMouseEnter={() => clearTimeout(timer.current)} onMouseLeave={start}>
      <strong>{toast.title}</strong>
      <button type="button" aria-label="Close" style={{ float: 'right' }} onClick={() => onRemove(toast.id)}>
        ×
      </button>
      {toast.description ? <div>{toast.description as ReactNode}</div> : null}
    </Card>
  )
}

export function ToastListener() {
  const { toasts, remove } = useToast()
  return (
    <Stack>
      {toasts.map((toast) => (
        <ToastItem key={toast.id} toast={toast} onRemove={remove} />
      ))}
    </Stack>
  )
}

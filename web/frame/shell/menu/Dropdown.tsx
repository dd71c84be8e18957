import Link from 'next/link'
import { useRef, useState, type ReactNode } from 'react'
import styled from 'styled-components'
import { DropdownMenuItemType, type MenuItem } from './menuConfig'

const CLOSE_DELAY_MS = 10

const Wrapper = styled.div`
  position: relative;
  display: inline-flex;
`

const Panel = styled.div<{ $alignRight?: boolean }>`
  position: absolute;
  top: 100%;
  ${({ $alignRight }) => ($alignRight ? 'right: 0;' : 'left: 0;')}
  z-index: ${({ theme }) => theme.zIndices.dropdown};
  min-width: 180px;
  padding: 8px 0;
  border-radius: 16px;
  background: rgba(10, 20, 24, 0.95);
  box-shadow: 0 8px 24px rgba(0, 0, 0, 0.4);
  display: flex;
  flex-direction: column;
  text-align: left;
`

const Entry = styled.span`
  display: block;
  padding: 10px 16px;
  white-space: nowrap;
  &:hover {
    background: rgba(255, 255, 255, 0.08);
  }
`

export function DropdownEntry({ item, onSelect }: { item: MenuItem; onSelect: () => void }) {
  if (item.type === DropdownMenuItemType.DIVIDER) return <hr />
  if (item.type === DropdownMenuItemType.EXTERNAL_LINK) {
    return (
      <a href={item.href} target="_blank" rel="noreferrer noopener" onClick={onSelect}>
        <Entry>{item.label}</Entry>
      </a>
    )
  }
  return (
    <Link href={item.href} onClick={onSelect} aria-disabled={item.disabled || undefined}>
      <Entry>{item.label}</Entry>
    </Link>
  )
}

/** Opens on hover (closing shortly after the pointer leaves) or on tap. */
export function Dropdown({ trigger, items, label, alignRight }: { trigger: ReactNode; items: MenuItem[]; label: string; alignRight?: boolean }) {
  const [open, setOpen] = useState(false)
  const closeTimer = useRef<ReturnType<typeof setTimeout>>()
  const show = () => {
    clearTimeout(closeTimer.current)
    setOpen(true)
  }
  const hide = () => {
    closeTimer.current = setTimeout(() => setOpen(false), CLOSE_DELAY_MS)
  }
  // A mouse opens the drop-down on hover, so its click must not close it again; a tap toggles it.
  const pointerType = useRef('')
  return (
    <Wrapper onMouseEnter={show} onMouseLeave={hide}>
      <button
        type="button"
        aria-label={label}
        aria-expanded={open}
        onPointerDown={(e) => (pointerType.current = e.pointerType)}
        onClick={() => setOpen((o) => (pointerType.current === 'mouse' ? true : !o))}
      >
        {trigger}
      </button>
      {open && (
        <Panel $alignRight={alignRight} role="menu">
          {items.map((item) => (
            <DropdownEntry key={`${item.label}-${item.href}`} item={item} onSelect={() => setOpen(false)} />
          ))}
        </Panel>
      )}
    </Wrapper>
  )
}

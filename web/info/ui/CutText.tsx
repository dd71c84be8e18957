import { useState } from 'react'

/** Long cell text cut to (limit − 1) characters and "...", the whole text shown on click. */
export function CutText({ text, limit = 20 }: { text: string; limit?: number }) {
  const [open, setOpen] = useState(false)
  if (text.length <= limit) return <>{text}</>
  return (
    <span style={{ position: 'relative', cursor: 'pointer' }} title={text} onClick={() => setOpen((o) => !o)}>
      {`${text.slice(0, limit - 1)}...`}
      {open && (
        <span
          role="tooltip"
          style={{
            position: 'absolute',
            top: '100%',
            left: 0,
            zIndex: 5,
            background: 'var(--colors-backgroundAlt)',
            padding: 8,
            borderRadius: 8,
            boxShadow: 'var(--shadows-level1)',
            whiteSpace: 'nowrap',
          }}
        >
          {text}
        </span>
      )}
    </span>
  )
}

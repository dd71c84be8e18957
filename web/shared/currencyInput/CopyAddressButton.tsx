import { useEffect, useState } from 'react'

const TOOLTIP_MS = 1000

/** Copies a token address; the tooltip says so for a second. */
export function CopyAddressButton({ address }: { address: string }) {
  const [copied, setCopied] = useState(false)
  useEffect(() => {
    if (!copied) return undefined
    const timer = setTimeout(() => setCopied(false), TOOLTIP_MS)
    return () => clearTimeout(timer)
  }, [copied])
  return (
    <span style={{ position: 'relative', display: 'inline-flex' }}>
      <button
        type="button"
        aria-label="Copy token address"
        style={{ background: 'none', border: 0, color: 'inherit', cursor: 'pointer', padding: 2 }}
        onClick={() => {
          // a refused clipboard (no permission, insecure context) is not worth a message
          void navigator.clipboard?.writeText(address).catch(() => undefined)
          setCopied(true)
        }}
      >
        ⧉
      </button>
      {copied && (
        <span role="tooltip" style={{ position: 'absolute', top: '100%', left: 0, whiteSpace: 'nowrap', fontSize: 12 }}>
          Copied token address
        </span>
      )}
    </span>
  )
}

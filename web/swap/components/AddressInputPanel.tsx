import { isAddress } from 'viem'
import { getBlockExploreLink, getBlockExploreName } from '../../frame/chains/explorer'
import { useActiveChainId } from '../../frame/chains/active/useActiveChainId'

/** The send-to address of expert mode: whitespace is dropped as typed, a non-address is drawn in error. */
export interface AddressInputPanelProps {
  id: string
  value: string
  onChange: (value: string) => void
}

export function AddressInputPanel({ id, value, onChange }: AddressInputPanelProps) {
  const { chainId } = useActiveChainId()
  const valid = isAddress(value, { strict: false })
  const error = value !== '' && !valid
  return (
    <div id={id} style={{ borderRadius: 16, padding: 12, border: `1px solid ${error ? '#ed4b9e' : 'rgba(255,255,255,0.2)'}` }}>
      <div style={{ display: 'flex', justifyContent: 'space-between', fontSize: 14 }}>
        <span>Recipient</span>
        {valid && (
          <a href={getBlockExploreLink(value, 'address', chainId)} target="_blank" rel="noreferrer noopener">
            {`(View on ${getBlockExploreName(chainId)})`}
          </a>
        )}
      </div>
      <input
        className="recipient-address-input"
        type="text"
        autoComplete="off"
        autoCorrect="off"
        autoCapitalize="off"
        spellCheck={false}
        placeholder="Wallet Address"
        pattern="^(0x[a-fA-F0-9]{40})$"
        aria-invalid={error}
        value={value}
        onChange={(e) => onChange(e.target.value.replace(/\s+/g, ''))}
        style={{ width: '100%', marginTop: 8, color: error ? '#ed4b9e' : undefined }}
      />
    </div>
  )
}

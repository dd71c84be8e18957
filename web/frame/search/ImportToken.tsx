import { useState } from 'react'
import type { Token } from '../../exchange'
import { getBlockExploreLink, getBlockExploreName } from '../chains/explorer'
import { SUPPORTED_CHAINS } from '../chains/supported'
import { useActiveChainId } from '../chains/active/useActiveChainId'
import { useAddUserToken } from '../tokens/hooks'
import { shortAccount } from '../wallet/shortAccount'
import { ActionButton, Column, DangerBox } from './styles'

export function ImportToken({ tokens, handleCurrencySelect }: { tokens: Token[]; handleCurrencySelect?: (t: Token) => void }) {
  const { chainId } = useActiveChainId()
  const [understood, setUnderstood] = useState(false)
  const addToken = useAddUserToken()
  const chainName = SUPPORTED_CHAINS.find((c) => c.id === chainId)?.name ?? ''
  return (
    <Column>
      <DangerBox>
        {`Anyone can create a ERC20 token on ${chainName} with any name, including creating fake versions of existing tokens and tokens that claim to represent projects that do not have a token.`}
        {' If you purchase an arbitrary token, you may be unable to sell it back.'}
      </DangerBox>
      {tokens.map((token) => (
        <div key={token.address} className="import-token-item">
          <a href={getBlockExploreLink(token.address, 'address', chainId)} target="_blank" rel="noreferrer noopener">
            {`View on ${getBlockExploreName(chainId)}`}
          </a>
          <div>{`${token.name} (${token.symbol})`}</div>
          <div>{shortAccount(token.address)}</div>
        </div>
      ))}
      <label style={{ display: 'flex', gap: 8 }}>
        <input type="checkbox" id="import-token-understand" checked={understood} onChange={() => setUnderstood((v) => !v)} />I understand
      </label>
      <ActionButton
        type="button"
        id="import-token-button"
        $danger
        disabled={!understood}
        onClick={() => {
          tokens.forEach((t) => addToken(t))
          if (tokens[0]) handleCurrencySelect?.(tokens[0])
        }}
      >
        Import
      </ActionButton>
    </Column>
  )
}

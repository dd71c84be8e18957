import type { ButtonHTMLAttributes } from 'react'
import styled from 'styled-components'
import { useActiveChainId } from '../chains/active/useActiveChainId'
import { useConnectModal } from './ConnectModal'

const Danger = styled.button`
  background: #ed4b9e;
  color: #fff;
  border: 0;
  border-radius: 16px;
  padding: 12px 24px;
  font-weight: 600;
`

/** The final action button of every transaction page; on the wrong chain it offers the network switch instead. */
export function CommitButton(props: ButtonHTMLAttributes<HTMLButtonElement> & { as?: never }) {
  const { isWrongNetwork } = useActiveChainId()
  const { open } = useConnectModal('Networks')
  if (isWrongNetwork) {
    return (
      <Danger type="button" id={props.id} className={props.className} onClick={open}>
        Wrong Network
      </Danger>
    )
  }
  return <button type="button" {...props} />
}

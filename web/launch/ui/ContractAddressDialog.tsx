import { useState } from 'react'
import { Modal_Modal } from '../../frame/ui/modal/Modal'
import { contractAddressError } from '../core/addressFormat'
import { DialogBody, ErrorText, Field, Row } from './styles'

type Address = `0x${string}`

export interface ContractAddressDialogProps {
  title: string
  description: string
  confirmText: string
  onConfirm: (address: Address) => void
  onDismiss?: () => void
}

/** Asks for the address of a token deployed elsewhere; only its form is checked. */
export function ContractAddressDialog({ title, description, confirmText, onConfirm, onDismiss }: ContractAddressDialogProps) {
  const [value, setValue] = useState('')
  const [error, setError] = useState<string>()
  const confirm = () => {
    const problem = contractAddressError(value)
    setError(problem)
    if (!problem) onConfirm(value.trim() as Address)
  }
  return (
    <Modal_Modal title={title} onDismiss={onDismiss}>
      <DialogBody>
        <p>{description}</p>
        <Field>
          Contract Address
          <input id="existing-contract-address" placeholder="0x..." value={value} onChange={(e) => setValue(e.target.value)} spellCheck={false} />
        </Field>
        {error && <ErrorText id="contract-address-error">{error}</ErrorText>}
        <Row>
          <button type="button" onClick={confirm}>
            {confirmText}
          </button>
          <button type="button" onClick={onDismiss}>
            Cancel
          </button>
        </Row>
      </DialogBody>
    </Modal_Modal>
  )
}

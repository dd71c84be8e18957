import type { CSSProperties } from 'react'
import styled from 'styled-components'
import { acceptAmountText, groupAmountText } from './amountText'

const Input = styled.input<{ $error?: boolean; $fontSize?: string; $align?: 'left' | 'right' }>`
  width: 0;
  flex: 1 1 auto;
  min-width: 0;
  border: 0;
  outline: none;
  background: transparent;
  color: ${({ $error }) => ($error ? '#ED4B9E' : 'var(--colors-text, inherit)')};
  font-size: ${({ $fontSize }) => $fontSize ?? '20px'};
  font-weight: 500;
  text-align: ${({ $align }) => $align ?? 'right'};
  text-overflow: ellipsis;
  white-space: nowrap;
  overflow: hidden;
  padding: 0;
  &::placeholder {
    color: var(--colors-textSubtle, #7a6eaa);
  }
  &::-webkit-outer-spin-button,
  &::-webkit-inner-spin-button {
    -webkit-appearance: none;
  }
`

export interface NumericalInputProps {
  value: string
  onUserInput: (value: string) => void
  onBlur?: () => void
  placeholder?: string
  error?: boolean
  fontSize?: string
  align?: 'left' | 'right'
  disabled?: boolean
  id?: string
  className?: string
  style?: CSSProperties
}

/** The amount field: shows the value grouped, hands back the value without commas, ignores any other keystroke. */
export function NumericalInput({ value, onUserInput, onBlur, placeholder, error, fontSize, align, disabled, id, className, style }: NumericalInputProps) {
  return (
    <Input
      id={id}
      className={className}
      style={style}
      $error={error}
      $fontSize={fontSize}
      $align={align}
      value={groupAmountText(value)}
      disabled={disabled}
      onBlur={onBlur}
      onChange={(event) => {
        const next = acceptAmountText(event.target.value)
        if (next !== undefined) onUserInput(next)
      }}
      inputMode="decimal"
      title="Token Amount"
      autoComplete="off"
      autoCorrect="off"
      spellCheck={false}
      type="text"
      pattern="^[0-9]*[.,]?[0-9]*$"
      placeholder={placeholder || '0.0'}
      minLength={1}
      maxLength={79}
    />
  )
}

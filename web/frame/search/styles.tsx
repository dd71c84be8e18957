import styled from 'styled-components'

export const Column = styled.div`
  display: flex;
  flex-direction: column;
  gap: 8px;
`
export const SearchInput = styled.input`
  width: 100%;
  padding: 12px 14px;
  border-radius: 16px;
  border: 1px solid rgba(255, 255, 255, 0.2);
  background: rgba(0, 0, 0, 0.2);
  color: inherit;
`
export const RowButton = styled.div<{ $disabled?: boolean; $dim?: boolean }>`
  display: flex;
  align-items: center;
  gap: 12px;
  height: 56px;
  padding: 4px 16px;
  cursor: ${({ $disabled }) => ($disabled ? 'default' : 'pointer')};
  opacity: ${({ $disabled, $dim }) => ($disabled || $dim ? 0.5 : 1)};
  &:hover {
    background: ${({ $disabled }) => ($disabled ? 'none' : 'rgba(255,255,255,0.05)')};
  }
`
export const TextButton = styled.button`
  background: none;
  border: 0;
  color: #1fc7d4;
  font-weight: 600;
  cursor: pointer;
  &:disabled {
    opacity: 0.5;
    cursor: not-allowed;
  }
`
export const ActionButton = styled.button<{ $danger?: boolean }>`
  padding: 8px 16px;
  border-radius: 16px;
  border: 0;
  font-weight: 600;
  color: #fff;
  background: ${({ $danger }) => ($danger ? '#ED4B9E' : '#1FC7D4')};
  cursor: pointer;
  &:disabled {
    opacity: 0.5;
    cursor: not-allowed;
  }
`
export const Warning = styled.div`
  color: #ffb237;
  font-size: 14px;
`
export const DangerBox = styled.div`
  border: 1px solid #ed4b9e;
  border-radius: 16px;
  padding: 12px;
`

import styled from 'styled-components'

export const Row = styled.div`
  display: flex;
  align-items: center;
  gap: 8px;
  flex-wrap: wrap;
`

export const Column = styled.div`
  display: flex;
  flex-direction: column;
  gap: 8px;
`

export const Label = styled.div`
  font-size: 12px;
  font-weight: 600;
  text-transform: uppercase;
  opacity: 0.7;
`

export const Button = styled.button<{ $active?: boolean }>`
  border: 0;
  border-radius: 16px;
  padding: 8px 16px;
  font-weight: 600;
  cursor: pointer;
  background: ${({ $active }) => ($active ? '#1fc7d4' : 'rgba(255, 255, 255, 0.08)')};
  color: inherit;
  &:disabled {
    opacity: 0.4;
    cursor: not-allowed;
  }
`

export const Input = styled.input`
  width: 100%;
  padding: 12px;
  border-radius: 16px;
  border: 1px solid rgba(255, 255, 255, 0.15);
  background: rgba(0, 0, 0, 0.2);
  color: inherit;
  font-size: 16px;
`

export const Placeholder = styled.span`
  display: inline-block;
  width: 60px;
  height: 16px;
  border-radius: 8px;
  background: rgba(255, 255, 255, 0.12);
`

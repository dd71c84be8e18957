import styled from 'styled-components'

/** The small pill button of the menu bar and the wallet dialogs. */
export const SmallButton = styled.button`
  padding: 6px 14px;
  border-radius: 16px;
  font-size: 14px;
  font-weight: 600;
  color: #fff;
  background: rgba(31, 199, 212, 0.25);
  border: 1px solid rgba(31, 199, 212, 0.6);
  display: inline-flex;
  align-items: center;
  gap: 6px;
`

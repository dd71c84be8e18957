import styled from 'styled-components'

export const VERSION_LABEL = 'v4.7'

const Label = styled.div`
  position: fixed;
  left: 8px;
  bottom: 8px;
  padding: 4px 8px;
  border-radius: 4px;
  background: rgba(0, 0, 0, 0.6);
  color: #fff;
  font-size: 12px;
  z-index: 9999;
  pointer-events: none;
`

export function VersionLabel() {
  return <Label>{VERSION_LABEL}</Label>
}

import styled, { keyframes } from 'styled-components'

const spin = keyframes`
  to { transform: rotate(360deg); }
`

/** A turning ring for the waits of dialogs. */
export const Spinner = styled.div<{ $size?: number }>`
  width: ${({ $size = 64 }) => $size}px;
  height: ${({ $size = 64 }) => $size}px;
  margin: 0 auto;
  border-radius: 50%;
  border: ${({ $size = 64 }) => Math.max(3, Math.round($size / 10))}px solid rgba(255, 255, 255, 0.15);
  border-top-color: #1fc7d4;
  animation: ${spin} 1s linear infinite;
`

import { useState } from 'react'
import styled from 'styled-components'
import { useThrottledScroll } from './menu/useThrottledScroll'

const SHOW_AFTER_PX = 500

const Button = styled.button`
  position: fixed;
  right: 16px;
  bottom: 64px;
  width: 40px;
  height: 40px;
  border-radius: 50%;
  background: rgba(31, 199, 212, 0.8);
  color: #fff;
  z-index: ${({ theme }) => theme.zIndices.dropdown};
`

export function ScrollToTopButton() {
  const [visible, setVisible] = useState(false)
  useThrottledScroll(() => setVisible(window.scrollY > SHOW_AFTER_PX))
  if (!visible) return null
  return (
    <Button type="button" aria-label="Scroll to top" onClick={() => window.scrollTo({ top: 0, behavior: 'smooth' })}>
      ↑
    </Button>
  )
}

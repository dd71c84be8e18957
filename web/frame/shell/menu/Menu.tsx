import Link from 'next/link'
import { useRouter } from 'next/router'
import { useState } from 'react'
import styled from 'styled-components'
import { useMatchBreakpoints } from '../../ui/breakpoints/MatchBreakpointsProvider'
import { GlobalSettings_SettingsModal, SettingsMode } from '../../settings/SettingsModal'
import { Modal_useModal } from '../../ui/modal/useModal'
import { AccountArea } from './AccountArea'
import { getActiveMenuItem } from './activeMenuItem'
import { Dropdown } from './Dropdown'
import { CogIcon, CommunityIcon, MenuIcon } from './icons'
import { nextBarVisibility } from './scrollVisibility'
import { useMenuItems } from './useMenuItems'
import { useThrottledScroll } from './useThrottledScroll'

export const MENU_HEIGHT = 56
export const SETTINGS_MODE = 'VELKOR'

const Bar = styled.nav<{ $visible: boolean }>`
  position: sticky;
  top: 0;
  z-index: ${({ theme }) => theme.zIndices.dropdown};
  height: ${MENU_HEIGHT}px;
  display: flex;
  align-items: center;
  justify-content: space-between;
  padding: 0 16px;
  background: rgba(0, 0, 0, 0.35);
  transform: translateY(${({ $visible }) => ($visible ? 0 : `-${MENU_HEIGHT}px`)});
  transition: transform 0.2s;
`

const Side = styled.div`
  display: flex;
  align-items: center;
  gap: 16px;
`

const Brand = styled.span`
  color: #fff;
  font-size: 20px;
  font-weight: 700;
`

const NavLink = styled(Link)<{ $active: boolean }>`
  padding: 8px;
  font-weight: ${({ $active }) => ($active ? 700 : 400)};
  border-bottom: 2px solid ${({ $active }) => ($active ? '#1FC7D4' : 'transparent')};
`

function useBarVisibility() {
  const [visible, setVisible] = useState(true)
  const [lastY, setLastY] = useState(0)
  useThrottledScroll(() => {
    const y = window.scrollY
    const atBottom = window.innerHeight + y >= document.documentElement.scrollHeight - 1
    setVisible((v) => nextBarVisibility(v, lastY, y, MENU_HEIGHT, atBottom))
    setLastY(y)
  })
  return visible
}

export function Menu() {
  const { pathname } = useRouter()
  const { isMobile, isXs, isSm, isMd } = useMatchBreakpoints()
  const { menuItems, mobileItems, socialItems } = useMenuItems()
  const visible = useBarVisibility()
  const [presentSettings] = Modal_useModal(<GlobalSettings_SettingsModal mode={SettingsMode.VELKOR} />, true, false, 'settings-modal')
  const active = getActiveMenuItem(pathname, menuItems)
  const showDesktopLinks = !(isXs || isSm || isMd)

  return (
    <Bar $visible={visible} aria-label="main menu">
      <Side>
        <Link href="/">
          <img src="/images/logo.gif" alt="logo" width={40} height={40} />
        </Link>
        {!isMobile && (
          <Link href="/">
            <Brand>VELKOR</Brand>
          </Link>
        )}
        {showDesktopLinks
          ? menuItems.map((item) => (
              <NavLink key={item.href} href={item.href} $active={item.href === active?.href}>
                {item.label}
              </NavLink>
            ))
          : mobileItems.map((item) => <Dropdown key={item.href} trigger={<MenuIcon />} items={item.items ?? []} label="Menu" />)}
      </Side>
      <Side>
        {socialItems.map((item) => (
          <Dropdown key={item.href} trigger={<CommunityIcon />} items={item.items ?? []} label="Community" alignRight />
        ))}
        <button type="button" id={`open-settings-dialog-button-${SETTINGS_MODE}`} aria-label="Settings" onClick={presentSettings}>
          <CogIcon />
        </button>
        <AccountArea />
      </Side>
    </Bar>
  )
}

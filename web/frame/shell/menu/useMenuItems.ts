import { useMemo } from 'react'
import { useActiveChainId } from '../../chains/active/useActiveChainId'
import { COMMUNITY_LINKS, DESKTOP_LINKS, MOBILE_LINKS, type MenuItem } from './menuConfig'

function withChainSupport(items: MenuItem[], chainId: number): MenuItem[] {
  return items.map((item) => ({
    ...item,
    disabled: item.disabled || (item.supportChainIds !== undefined && !item.supportChainIds.includes(chainId)),
    items: item.items && withChainSupport(item.items, chainId),
  }))
}

export function useMenuItems() {
  const { chainId } = useActiveChainId()
  return useMemo(
    () => ({
      menuItems: withChainSupport(DESKTOP_LINKS, chainId),
      mobileItems: withChainSupport(MOBILE_LINKS, chainId),
      socialItems: withChainSupport(COMMUNITY_LINKS, chainId),
    }),
    [chainId],
  )
}

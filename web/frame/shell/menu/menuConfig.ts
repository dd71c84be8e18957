import type { ComponentType } from 'react'
import { deployment } from '../../config/deployment'

export enum DropdownMenuItemType {
  INTERNAL_LINK = 0,
  EXTERNAL_LINK = 1,
  BUTTON = 2,
  DIVIDER = 3,
}

export interface MenuItem {
  label: string
  href: string
  icon?: ComponentType
  fillIcon?: ComponentType
  items?: MenuItem[]
  showItemsOnMobile?: boolean
  type?: DropdownMenuItemType
  disabled?: boolean
  supportChainIds?: number[]
  status?: { text: string; color: string }
  isMobileOnly?: boolean
  hideSubNav?: boolean
}

export const DESKTOP_LINKS: MenuItem[] = [
  { label: 'Swap', href: '/swap' },
  { label: 'Liquidity', href: '/pool' },
  { label: 'Earn', href: '/earn' },
  { label: 'Burn', href: '/burn' },
  { label: 'Launch', href: '/launch' },
  { label: 'Info', href: '/info' },
  { label: 'Word', href: '/word' },
]

export const MOBILE_LINKS: MenuItem[] = [
  {
    label: '',
    href: '/swap',
    showItemsOnMobile: true,
    items: [
      { label: 'Swap', href: '/swap' },
      { label: 'Liquidity', href: '/pool' },
      { label: 'Earn', href: '/earn' },
      { label: 'Launch', href: '/launch' },
      { label: 'Info', href: '/info' },
    ],
  },
]

const external = (label: string, href: string): MenuItem => ({ label, href, type: DropdownMenuItemType.EXTERNAL_LINK })

export const COMMUNITY_LINKS: MenuItem[] = [
  {
    label: '',
    href: '#',
    items: [
      external('ZOVEL', '/earn/'),
      external('About', deployment.site.projectUrl),
      external('Docs', deployment.site.docsUrl),
      external('Chart', deployment.site.chartUrl),
      external('Burn', '/burn'),
    ],
  },
]

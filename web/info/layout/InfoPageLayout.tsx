import Link from 'next/link'
import { useRouter } from 'next/router'
import type { ReactNode } from 'react'
import styled from 'styled-components'
import { Layout_Page } from '../../frame/shell/meta/Layout_Page'
import { activeInfoTab, infoPath } from '../links'
import { Search } from '../search/Search'
import { useChainSegment } from '../ui/useChainSegment'

const SubMenu = styled.nav`
  display: none;
  padding: 8px 16px;
  border-bottom: 1px solid rgba(127, 127, 127, 0.2);
  ${({ theme }) => theme.mediaQueries.sm} {
    display: flex;
  }
`

const SubMenuItem = styled(Link)`
  font-weight: 600;
  color: var(--colors-text);
  text-decoration: none;
  border-bottom: 2px solid #1fc7d4;
  padding: 4px 8px;
`

const NavRow = styled.div`
  display: flex;
  flex-direction: column;
  gap: 12px;
  margin-bottom: 16px;
  ${({ theme }) => theme.mediaQueries.sm} {
    flex-direction: row;
    align-items: center;
    justify-content: space-between;
  }
`

const Tab = styled(Link)<{ $active: boolean }>`
  padding: 6px 14px;
  border-radius: 16px;
  font-weight: 600;
  text-decoration: none;
  color: ${({ $active }) => ($active ? '#fff' : 'var(--colors-textSubtle)')};
  background: ${({ $active }) => ($active ? '#1fc7d4' : 'transparent')};
`

const SearchBox = styled.div`
  width: 100%;
  ${({ theme }) => theme.mediaQueries.sm} {
    width: 250px;
  }
`

const TABS = [
  ['Overview', ''],
  ['Pairs', '/pairs'],
  ['Tokens', '/tokens'],
] as const

/** The info section's sub-menu, tabs and search above its page. */
export function InfoPageLayout({ children }: { children: ReactNode }) {
  const chain = useChainSegment()
  const { asPath } = useRouter()
  const active = activeInfoTab(asPath.split('?')[0])
  return (
    <>
      <SubMenu aria-label="Info versions">
        <SubMenuItem href={infoPath(chain)} aria-current="page">
          V3
        </SubMenuItem>
      </SubMenu>
      <Layout_Page>
        <NavRow>
          <nav aria-label="Info sections" style={{ display: 'flex', gap: 8 }}>
            {TABS.map(([label, sub]) => (
              <Tab key={label} href={infoPath(chain, sub)} $active={active === label} aria-current={active === label ? 'page' : undefined}>
                {label}
              </Tab>
            ))}
          </nav>
          <SearchBox>
            <Search />
          </SearchBox>
        </NavRow>
        {children}
      </Layout_Page>
    </>
  )
}

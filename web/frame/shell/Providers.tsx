import { HydrationBoundary, QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { Provider as JotaiProvider } from 'jotai'
import { ThemeProvider as ThemePreferenceProvider, useTheme } from 'next-themes'
import { useState, type ReactNode } from 'react'
import { Provider as StoreProvider } from 'react-redux'
import { ThemeProvider as StyledThemeProvider } from 'styled-components'
import { WagmiProvider } from 'wagmi'
import { getStore } from '../state/store'
import { wagmiConfig } from '../wallet/wagmiConfig'
import { MatchBreakpointsProvider } from '../ui/breakpoints/MatchBreakpointsProvider'
import { HistoryManagerProvider } from './history/HistoryManagerProvider'
import { ModalProvider } from '../ui/modal/ModalContext'
import { darkTheme, lightTheme } from '../ui/theme/themes'
import { ToastsProvider } from '../ui/toast/ToastsProvider'

function StyledThemeFromPreference({ children }: { children: ReactNode }) {
  const { resolvedTheme } = useTheme()
  return <StyledThemeProvider theme={resolvedTheme === 'dark' ? darkTheme : lightTheme}>{children}</StyledThemeProvider>
}

/** Every provider of the shell, outermost first. */
export function Providers({ children, dehydratedState }: { children: ReactNode; dehydratedState?: unknown }) {
  const [queryClient] = useState(() => new QueryClient())
  const { store } = getStore()
  return (
    <WagmiProvider config={wagmiConfig} reconnectOnMount>
      <QueryClientProvider client={queryClient}>
        <HydrationBoundary state={dehydratedState as never}>
          <StoreProvider store={store}>
            <JotaiProvider>
              <ThemePreferenceProvider attribute="data-theme" defaultTheme="system" enableSystem storageKey="theme">
                <StyledThemeFromPreference>
                  <MatchBreakpointsProvider>
                    <ToastsProvider>
                      <HistoryManagerProvider>
                        <ModalProvider>{children}</ModalProvider>
                      </HistoryManagerProvider>
                    </ToastsProvider>
                  </MatchBreakpointsProvider>
                </StyledThemeFromPreference>
              </ThemePreferenceProvider>
            </JotaiProvider>
          </StoreProvider>
        </HydrationBoundary>
      </QueryClientProvider>
    </WagmiProvider>
  )
}

import type { AppProps } from 'next/app'
import { Fragment, useEffect } from 'react'
import { PersistGate } from 'redux-persist/integration/react'
import { configureDeployment } from '../config/configureDeployment'
import { deployment } from '../config/deployment'
import { getStore } from '../state/store'
import { AfterInteractiveScripts } from './AfterInteractiveScripts'
import { useAccountEventListener } from '../chains/active/useAccountEventListener'
import { useQueryChainInit } from '../chains/active/useActiveChainId'
import { Menu } from './menu/Menu'
import { PageMeta } from './meta/PageMeta'
import { SiteSeo } from './meta/SiteSeo'
import { configureNumberFormatting } from './numberFormatting'
import type { PageWithOptions } from './pageOptions'
import { Providers } from './Providers'
import { ScrollToTopButton } from './ScrollToTopButton'
import { GlobalStyle, ResetStyle } from '../ui/theme/GlobalStyle'
import { ToastListener } from '../ui/toast/ToastListener'
import { Updaters } from './Updaters'
import { useUserAgent } from './useUserAgent'
import { VersionLabel } from './VersionLabel'

configureDeployment(deployment)
configureNumberFormatting()

// The two quote workers start with the application on every page; route
// finding is loaded as its own chunk so it stays out of the first load.
function useQuoteWorkers() {
  useEffect(() => {
    import('../../routing/worker/startQuoteWorkers')
      .then(({ startQuoteWorkers }) => startQuoteWorkers())
      .catch((error) => console.error('Failed to start the quote workers:', error))
  }, [])
}

function GlobalHooks() {
  useQuoteWorkers()
  useQueryChainInit()
  useUserAgent()
  useAccountEventListener()
  return null
}

function PageFrame({ Component, pageProps }: { Component: PageWithOptions; pageProps: object }) {
  if (Component.pure) return <Component {...pageProps} />
  const Layout = Component.Layout ?? Fragment
  return (
    <>
      <Menu />
      <Layout>
        <Component {...pageProps} />
      </Layout>
      <ToastListener />
      <ScrollToTopButton />
    </>
  )
}

/** The root every page renders in. */
export function VelkorApp({ Component, pageProps }: AppProps<{ dehydratedState?: unknown }>) {
  const { persistor } = getStore()
  return (
    <>
      <SiteSeo />
      <Providers dehydratedState={pageProps.dehydratedState}>
        <PageMeta />
        <GlobalHooks />
        <ResetStyle />
        <GlobalStyle />
        <PersistGate loading={null} persistor={persistor}>
          <Updaters />
          <PageFrame Component={Component as PageWithOptions} pageProps={pageProps} />
        </PersistGate>
      </Providers>
      <AfterInteractiveScripts />
      <VersionLabel />
    </>
  )
}

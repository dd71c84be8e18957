import Script from 'next/script'
import { useEffect, useState } from 'react'
import { deployment } from '../config/deployment'

const TAG_MANAGER_ID = /^GTM-[A-Z0-9]{7}$/

/** The tag-manager loader for a well-formed container id; anything else is not written into a script. */
export function tagManagerLoader(containerId: string, origin: string): string | null {
  if (!TAG_MANAGER_ID.test(containerId) || !/^https:\/\/[A-Za-z0-9.-]+$/.test(origin)) return null
  return `(function(w,d,s,l,i){w[l]=w[l]||[];w[l].push({'gtm.start':new Date().getTime(),event:'gtm.js'});var f=d.getElementsByTagName(s)[0],j=d.createElement(s),dl=l!='dataLayer'?'&l='+l:'';j.async=true;j.src='${origin}/gtm.js?id='+i+dl;f.parentNode.insertBefore(j,f);})(window,document,'script','dataLayer','${containerId}');`
}

/** Applies the web-font service's style sheet that the shell only preloads. */
function useFontStyleSheet(href: string | null | undefined) {
  useEffect(() => {
    if (!href || document.querySelector(`link[rel="stylesheet"][href="${CSS.escape(href)}"]`)) return
    const link = document.createElement('link')
    link.rel = 'stylesheet'
    link.href = href
    document.head.appendChild(link)
  }, [href])
}

/**
 * Scripts added once the page is interactive: the background sketch, then
 * its drawing library (which starts the sketch by finding its global setup
 * and draw), then the tag-manager loader. The sketch waits for the first idle
 * moment after the page's load: the library is large and its drawing runs
 * every frame, so starting it right after hydration would hold back the
 * page's own first figures.
 */
export function AfterInteractiveScripts() {
  const [sketchLoaded, setSketchLoaded] = useState(false)
  const loader = tagManagerLoader(deployment.site.tagManagerId, deployment.csp.tagManagerOrigin)
  useFontStyleSheet(deployment.services.fontStyleSheet)
  return (
    <>
      <Script src="/dots10.js" strategy="lazyOnload" onLoad={() => setSketchLoaded(true)} />
      {sketchLoaded && <Script src="/des10.js" strategy="afterInteractive" />}
      {loader && (
        <Script id="tag-manager-loader" strategy="afterInteractive">
          {loader}
        </Script>
      )}
    </>
  )
}

import Document, { Head, Html, Main, NextScript, type DocumentContext } from 'next/document'
import { ServerStyleSheet } from 'styled-components'
import { deployment } from '../frame/config/deployment'

// A build without network access cannot copy the web-font service's sheet
// into the shell, so the shell links it instead: as a preload, which never
// holds up the page's scripts when the service is unreachable. The
// application applies it once the page is interactive.
const FONT_STYLE_SHEET = deployment.services.fontStyleSheet

export default class VelkorDocument extends Document {
  static async getInitialProps(ctx: DocumentContext) {
    const sheet = new ServerStyleSheet()
    const renderPage = ctx.renderPage
    try {
      ctx.renderPage = () => renderPage({ enhanceApp: (App) => (props) => sheet.collectStyles(<App {...props} />) })
      const initialProps = await Document.getInitialProps(ctx)
      return { ...initialProps, styles: [initialProps.styles, sheet.getStyleElement()] }
    } finally {
      sheet.seal()
    }
  }

  render() {
    const fontFiles = deployment.csp.fontFileOrigin
    const tagManagerFrame = `${deployment.csp.tagManagerOrigin}/ns.html?id=${encodeURIComponent(deployment.site.tagManagerId)}`
    return (
      <Html translate="no">
        <Head>
          <link rel="preconnect" href={fontFiles} />
          <link rel="preconnect" href={fontFiles} crossOrigin="anonymous" />
          <link rel="shortcut icon" href="/favicon.ico" />
          <link rel="apple-touch-icon" href="/logo.png" />
          <link rel="manifest" href="/manifest.json" />
          {FONT_STYLE_SHEET && <link rel="preload" as="style" href={FONT_STYLE_SHEET} />}
        </Head>
        <body>
          <noscript>
            <iframe src={tagManagerFrame} height="0" width="0" style={{ display: 'none', visibility: 'hidden' }} />
          </noscript>
          <Main />
          <NextScript />
          <div id="portal-root" />
        </body>
      </Html>
    )
  }
}

import { DefaultSeo } from 'next-seo'
import Head from 'next/head'
import { deployment } from '../../config/deployment'
import { DEFAULT_TITLE, SITE_DESCRIPTION, SITE_OG_DESCRIPTION, SITE_OG_TITLE, TITLE_TEMPLATE } from './pageMeta'

export const VIEWPORT = 'width=device-width, initial-scale=1, maximum-scale=5, minimum-scale=1, viewport-fit=cover'
export const THEME_COLOR = '#1FC7D4'

/** Site-wide head tags and sharing defaults. */
export function SiteSeo() {
  return (
    <>
      <Head>
        <meta name="viewport" content={VIEWPORT} />
        <meta name="theme-color" content={THEME_COLOR} />
      </Head>
      <DefaultSeo
        titleTemplate={TITLE_TEMPLATE}
        defaultTitle={DEFAULT_TITLE}
        description={SITE_DESCRIPTION}
        twitter={{ cardType: 'summary_large_image', handle: '@', site: '@' }}
        openGraph={{
          title: SITE_OG_TITLE,
          description: SITE_OG_DESCRIPTION,
          images: [{ url: new URL('/logo.png', deployment.site.publicUrl).toString() }],
        }}
      />
    </>
  )
}

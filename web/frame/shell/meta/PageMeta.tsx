import { NextSeo } from 'next-seo'
import { useRouter } from 'next/router'
import { getPageMeta } from './pageMeta'

/** Writes the current route's title and description (through the site's title template). */
export function PageMeta() {
  const { pathname } = useRouter()
  const meta = getPageMeta(pathname)
  if (!meta) return null
  return <NextSeo title={meta.title} description={meta.description} openGraph={{ title: meta.title, description: meta.description }} />
}

import type { GetStaticPaths, GetStaticProps } from 'next'
import { PageHeading } from '../../../../shared/PageHeading'

// No token page is rendered at build time; addresses are reached in the browser.
export const getStaticPaths: GetStaticPaths = async () => ({ paths: [], fallback: false })
export const getStaticProps: GetStaticProps = async () => ({ props: {} })

export default function TokenPage() {
  return <PageHeading title="Token" />
}

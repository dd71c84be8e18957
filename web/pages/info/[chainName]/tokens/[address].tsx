import type { GetStaticPaths, GetStaticProps } from 'next'
import { TokenSegmentRoute } from '../../../../info/routes'

// No token page is rendered at build time; addresses are reached in the browser.
export const getStaticPaths: GetStaticPaths = async () => ({ paths: [], fallback: false })
export const getStaticProps: GetStaticProps = async () => ({ props: {} })

export default TokenSegmentRoute

import type { GetStaticProps } from 'next'
import { PageHeading } from '../shared/PageHeading'

export const getStaticProps: GetStaticProps = async () => ({
  props: { dehydratedState: { mutations: [], queries: [] } },
})

export default function SwapHomePage() {
  return <PageHeading title="Swap" />
}

import type { GetStaticProps } from 'next'
import { SwapPage } from '../swap/SwapPage'

export const getStaticProps: GetStaticProps = async () => ({
  props: { dehydratedState: { mutations: [], queries: [] } },
})

export default SwapPage

import styled from 'styled-components'
import { Layout_Page } from '../frame/shell/meta/Layout_Page'

const Heading = styled.h1`
  font-size: 2rem;
  font-weight: 700;
  margin-top: 26px;
`

/** A route's frame and heading, for pages whose content arrives in its own module. */
export function PageHeading({ title }: { title: string }) {
  return (
    <Layout_Page>
      <Heading>{title}</Heading>
    </Layout_Page>
  )
}

import type { NextPageContext } from 'next'
import { NextSeo } from 'next-seo'
import { errorStatusCode, NotFound } from '../frame/errors/NotFound'

function CustomErrorComponent({ statusCode }: { statusCode: number }) {
  return (
    <NotFound statusCode={statusCode}>
      <NextSeo title="404" />
    </NotFound>
  )
}

CustomErrorComponent.getInitialProps = ({ res, err }: NextPageContext) => ({ statusCode: errorStatusCode(res, err) })

export default CustomErrorComponent

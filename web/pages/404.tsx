import { NextSeo } from 'next-seo'
import { NotFound } from '../frame/errors/NotFound'

export default function NotFoundPage() {
  return (
    <NotFound statusCode={404}>
      <NextSeo title="404" />
    </NotFound>
  )
}

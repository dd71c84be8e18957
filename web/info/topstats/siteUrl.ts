import { deployment } from '../../frame/config/deployment'

/** The pair's page on the statistics site, whose origin is that of the deployment's chart link. */
export function dexScreenerSiteUrl(pairAddress: string, chartUrl: string | undefined = deployment.site.chartUrl): string {
  let origin = ''
  try {
    origin = new URL(chartUrl ?? '').origin
  } catch {
    // no usable chart link: the path alone still names the pair
  }
  return `${origin}/pulsechain/${encodeURIComponent(pairAddress)}`
}

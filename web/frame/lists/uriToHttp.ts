import { deployment } from '../config/deployment'

const DEFAULT_GATEWAYS = ['https://cloudflare-ipfs.com', 'https://ipfs.io']

function gateways(): string[] {
  const configured = [deployment.services.ipfsGateway1, deployment.services.ipfsGateway2].filter((g): g is string => typeof g === 'string' && g.length > 0)
  return configured.length === 2 ? configured : DEFAULT_GATEWAYS
}

/** The HTTP URLs to try for a token-list or logo URI, best first. */
export function uriToHttp(uri: string, gatewayList: string[] = gateways()): string[] {
  if (typeof uri !== 'string') return []
  const colon = uri.indexOf(':')
  if (colon < 0) return []
  const protocol = uri.slice(0, colon).toLowerCase()
  switch (protocol) {
    case 'https':
      return [uri]
    case 'http':
      return [`https${uri.slice(4)}`, uri]
    case 'ipfs': {
      const hash = uri.match(/^ipfs:(\/\/)?(.*)$/i)?.[2]
      return hash ? gatewayList.map((g) => `${g}/ipfs/${hash}/`) : []
    }
    case 'ipns': {
      const name = uri.match(/^ipns:(\/\/)?(.*)$/i)?.[2]
      return name ? gatewayList.map((g) => `${g}/ipns/${name}/`) : []
    }
    default:
      return []
  }
}

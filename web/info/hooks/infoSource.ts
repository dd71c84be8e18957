import { deployment } from '../../frame/config/deployment'
import { infoSourceFromDeployment, type InfoDeploymentInput, type InfoSource } from '../data'

let source: InfoSource | undefined

/** The data layer's source for this build's deployment, made on first use (never at import time). */
export function getInfoSource(): InfoSource {
  source ??= infoSourceFromDeployment(deployment as unknown as InfoDeploymentInput, (input, init) => fetch(input, init))
  return source
}

import deployment from 'velkor-deployment'
import { configureRouting, type RoutingDeploymentJson, type RoutingSettings } from './settings'

let configured: RoutingSettings | undefined

/** Configures route finding (and the exchange math) once with the deployment this build was made for. */
export function ensureRoutingConfigured(): RoutingSettings {
  if (!configured) configured = configureRouting(deployment as RoutingDeploymentJson)
  return configured
}

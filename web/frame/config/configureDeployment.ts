import { configureRouting, type RoutingDeploymentJson } from '../../routing/config/settings'
import type { DeploymentSettings } from './deployment'

/**
 * Installs the page's deployment for route finding and the exchange math
 * beneath it. The app's root calls this once, before anything renders, so
 * the token dialog's native currency and the user slice's pair addresses
 * come from the deployment the site was built for.
 */
export function configureDeployment(deployment: DeploymentSettings): void {
  configureRouting(deployment as unknown as RoutingDeploymentJson)
}

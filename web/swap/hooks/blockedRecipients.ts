import { deployment } from '../../frame/config/deployment'

/**
 * Contracts that must never be the receiving account of a swap: the classic
 * pair factory and the two classic routers of this deployment.
 */
export function blockedRecipientAddresses(): string[] {
  const { v2Factory, v2Router, v1Router } = deployment.contracts
  return [v2Factory, v2Router, v1Router].filter((a): a is `0x${string}` => typeof a === 'string' && a.length > 0)
}

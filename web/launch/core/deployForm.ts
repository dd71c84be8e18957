import { isAddressFormat } from './addressFormat'
import { validateTokenSupply } from './supply'

export const MAX_NAME_LENGTH = 50
export const MAX_SYMBOL_LENGTH = 10

export interface DeployFields {
  name: string
  symbol: string
  supply: string
  owner: string
}

/** The first reason the deployment cannot be sent, in the order the card checks them; undefined when it can. */
export function deployFormError(fields: DeployFields, wallet: { hasAccount: boolean; hasWalletClient: boolean }): string | undefined {
  const name = fields.name.trim()
  const symbol = fields.symbol.trim()
  if (!name) return 'Name required'
  if (name.length > MAX_NAME_LENGTH) return `Name must be at most ${MAX_NAME_LENGTH} characters`
  if (!symbol) return 'Symbol required'
  if (symbol.length > MAX_SYMBOL_LENGTH) return `Symbol must be at most ${MAX_SYMBOL_LENGTH} characters`
  if (!fields.supply.trim()) return 'Supply required'
  const supplyError = validateTokenSupply(fields.supply)
  if (supplyError) return supplyError
  const owner = fields.owner.trim()
  if (!owner) return 'Owner address required'
  // The token refuses the zero owner; catch it (and typos) before the wallet is asked.
  if (!isAddressFormat(owner) || /^0x0{40}$/.test(owner)) return 'Invalid owner address format'
  if (!wallet.hasAccount) return 'Connect wallet'
  if (!wallet.hasWalletClient) return 'Reconnect wallet'
  return undefined
}

/** The failure message of a deployment: the error's first line, at most 60 characters. */
export function deploymentFailureText(error: unknown): string {
  const message = error instanceof Error ? error.message : typeof error === 'string' ? error : ''
  const firstLine = message.split('\n')[0]?.trim() ?? ''
  return firstLine ? firstLine.slice(0, 60) : 'Deployment failed'
}

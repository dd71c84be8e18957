import { formatReadableToWei } from './supply'

const MAX_UINT256 = 2n ** 256n - 1n
const WHOLE_PERCENT = /^(\d+)(?:\.\d*)?$|^\.\d+$/

/**
 * A typed percentage as the contract takes it: cut to 2 decimals, then to a
 * whole number ("2.75" → 2, "0.5" → 0). Undefined when it is not a plain decimal.
 */
export function wholePercent(value: string): bigint | undefined {
  const match = WHOLE_PERCENT.exec(value.trim())
  if (!match) return undefined
  return BigInt(match[1] ?? '0')
}

/** "Max Tx:" and "Launch Cap:" of the summary: supply × percent / 100 with 2 decimals and "tokens", else "0". */
export function limitSummaryText(supply: string, percent: string): string {
  const value = (Number(supply) * Number(percent)) / 100
  if (supply.trim() === '' || percent.trim() === '' || !Number.isFinite(value)) return '0'
  return `${value.toFixed(2)} tokens`
}

export interface LaunchLimitsCall {
  maxTxPercent: bigint
  launchCapPercent: bigint
  lpTokens: bigint
}

/**
 * The `setLaunchLimits` arguments, or the token's own refusal text when it
 * would refuse them, so nothing doomed is sent for signing.
 */
export function prepareLaunchLimits(maxTx: string, launchCap: string, supply: string): { call: LaunchLimitsCall } | { error: string } {
  const maxTxPercent = wholePercent(maxTx)
  if (maxTxPercent === undefined || maxTxPercent < 1n || maxTxPercent > 100n) return { error: 'Invalid maxTx percent' }
  const launchCapPercent = wholePercent(launchCap)
  if (launchCapPercent === undefined || launchCapPercent < 1n || launchCapPercent > 100n) return { error: 'Invalid launch cap percent' }
  let lpTokens: bigint
  try {
    lpTokens = BigInt(formatReadableToWei(supply))
  } catch (error) {
    return { error: (error as Error).message }
  }
  if (lpTokens === 0n) return { error: 'LP tokens must be > 0' }
  // The token multiplies before it divides: a basis this large would overflow there.
  if (lpTokens * 100n > MAX_UINT256) return { error: 'Exceeds maximum limit' }
  if ((lpTokens * maxTxPercent) / 100n === 0n) return { error: 'Calculated maxTxAmount is zero' }
  if ((lpTokens * launchCapPercent) / 100n === 0n) return { error: 'Calculated launchVolumeCap is zero' }
  return { call: { maxTxPercent, launchCapPercent, lpTokens } }
}

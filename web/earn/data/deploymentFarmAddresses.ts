import { getAddress, isAddress } from 'viem'
import type { Address } from './types'

interface FarmAddressSettings {
  /** pid → staked-token address. */
  farms?: { lpAddresses?: Record<string, unknown> } | null
  /** The devnet writes its seeded farms here. */
  devnet?: { farms?: { pid?: unknown; lpAddress?: unknown }[] } | null
}

/**
 * The staked-token address of each pid from a deployment-settings document:
 * `farms.lpAddresses` when present, else the farms the devnet seeded. Entries
 * that are not a pid and an address are skipped, so a bad setting drops a
 * farm instead of pointing reads somewhere unexpected.
 */
export function farmLpAddresses(settings: FarmAddressSettings): Partial<Record<number, Address>> {
  const entries: [unknown, unknown][] = settings.farms?.lpAddresses
    ? Object.entries(settings.farms.lpAddresses)
    : (settings.devnet?.farms ?? []).map((farm) => [farm.pid, farm.lpAddress])
  const out: Partial<Record<number, Address>> = {}
  for (const [pidValue, address] of entries) {
    const pid = typeof pidValue === 'number' ? pidValue : typeof pidValue === 'string' && /^\d+$/.test(pidValue) ? Number(pidValue) : NaN
    if (!Number.isSafeInteger(pid) || pid < 0) continue
    if (typeof address !== 'string' || !isAddress(address, { strict: false })) continue
    out[pid] = getAddress(address)
  }
  return out
}

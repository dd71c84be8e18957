export interface Call {
  address: string
  callData: string
}

const ADDRESS = /^0x[a-fA-F0-9]{40}$/
const LOWER_HEX = /^0x[a-f0-9]*$/

export function toCallKey(call: Call): string {
  if (!ADDRESS.test(call.address)) throw new Error(`Invalid address: ${call.address}`)
  if (!LOWER_HEX.test(call.callData)) throw new Error(`Invalid hex: ${call.callData}`)
  return `${call.address}-${call.callData}`
}

export function parseCallKey(key: string): Call {
  const parts = key.split('-')
  if (parts.length !== 2) throw new Error(`Invalid call key: ${key}`)
  return { address: parts[0], callData: parts[1] }
}

/** Splits into ceil(n / max) chunks of nearly equal size (the last ones may be one shorter). */
export function chunkCalls<T>(items: T[], maxChunkSize: number): T[][] {
  if (items.length === 0) return []
  const chunks = Math.ceil(items.length / maxChunkSize)
  const size = Math.ceil(items.length / chunks)
  const out: T[][] = []
  for (let i = 0; i < items.length; i += size) out.push(items.slice(i, i + size))
  return out
}

import { hexToString, isHex } from 'viem'

/** Text from a 32-byte value, trailing zero bytes removed; undefined when it holds none. */
export function parseBytes32Text(value: unknown): string | undefined {
  if (typeof value !== 'string' || !isHex(value) || value.length !== 66) return undefined
  const trimmed = value.replace(/(00)+$/, '')
  if (trimmed === '0x') return undefined
  try {
    const text = hexToString(trimmed as `0x${string}`)

    return /[\u0000-\u001f]/.test(text) ? undefined : text
  } catch {
    return undefined
  }
}

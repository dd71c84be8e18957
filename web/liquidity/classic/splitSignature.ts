type Hex = `0x${string}`

export interface SplitSignature {
  v: number
  r: Hex
  s: Hex
}

/** The three parts of a 65-byte signature as contracts take them: r, s, then v raised to 27/28. */
export function splitSignature(signature: string): SplitSignature {
  const hex = signature.startsWith('0x') || signature.startsWith('0X') ? signature.slice(2) : signature
  if (hex.length !== 130 || !/^[0-9a-fA-F]*$/.test(hex)) throw new Error('Invalid signature length')
  let v = parseInt(hex.slice(128, 130), 16)
  // some signers give the recovery id itself
  if (v === 0 || v === 1) v += 27
  if (v < 27) throw new Error('Invalid signature v value')
  return { r: `0x${hex.slice(0, 64)}`, s: `0x${hex.slice(64, 128)}`, v }
}

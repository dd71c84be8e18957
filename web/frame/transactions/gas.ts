/** value × (10000 + margin) / 10000 in integer arithmetic: +10 % by default. */
export function calculateGasMargin(value: bigint, margin = 1000n): bigint {
  return (value * (10000n + margin)) / 10000n
}

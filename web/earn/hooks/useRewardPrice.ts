/**
 * The reward token's USD price, or undefined while none is known. The farm
 * APR then counts the price as 0.
 */
export function useRewardPrice(): number | undefined {
  return undefined
}

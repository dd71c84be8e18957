export enum ApprovalState {
  UNKNOWN = 0,
  NOT_APPROVED = 1,
  PENDING = 2,
  APPROVED = 3,
}

export const MAX_UINT256 = 2n ** 256n - 1n

/** The approval state from the allowance, the amount and whether an approval is pending. */
export function approvalStateOf({
  isNative,
  amount,
  allowance,
  pendingApproval,
}: {
  isNative?: boolean
  amount: bigint | undefined
  allowance: bigint | undefined
  pendingApproval: boolean
}): ApprovalState {
  if (isNative) return ApprovalState.APPROVED
  if (amount === undefined || allowance === undefined) return ApprovalState.UNKNOWN
  if (allowance < amount) return pendingApproval ? ApprovalState.PENDING : ApprovalState.NOT_APPROVED
  return ApprovalState.APPROVED
}

/** The raw amount an approval sends: explicit, else the amount to approve, else the target, else the maximum. */
export function approveAmount(explicit?: bigint, toApprove?: bigint, target?: bigint): bigint {
  return explicit ?? toApprove ?? target ?? MAX_UINT256
}

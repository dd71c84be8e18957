/** `warningSeverity` levels: 0 fine to 4 blocked outside expert mode. */
export type Severity = 0 | 1 | 2 | 3 | 4

/** The approval states as the approval hook reports them; a native input counts as APPROVED. */
export enum ApprovalStateLike {
  UNKNOWN = 0,
  NOT_APPROVED = 1,
  PENDING = 2,
  APPROVED = 3,
}

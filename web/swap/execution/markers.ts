/** Stands for the transaction's sender in a smart-router recipient field. */
export const SENDER_MARKER = '0x0000000000000000000000000000000000000001' as const
/** Stands for the smart router itself: it keeps the output for a later call in the same multicall. */
export const ROUTER_MARKER = '0x0000000000000000000000000000000000000002' as const

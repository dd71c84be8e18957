/** Browser-storage keys of the user's settings and their defaults. */
export const SLIPPAGE_KEY = 'ruv:slippage'
export const TX_TTL_KEY = 'ruv:user:tx-ttl'
export const EXPERT_MODE_KEY = 'velkor:expert-mode'
export const EXPERT_ACK_KEY = 'velkor:expert-mode-acknowledgement'
export const SINGLE_HOP_KEY = 'ruv:single-hop'
export const HIDE_CLOSED_POSITIONS_KEY = 'ruv:hide-close-position'
export const CUSTOM_SUBGRAPH_KEY = 'custom_v3_subgraph_url'

export const DEFAULT_SLIPPAGE_BPS = 50
export const DEFAULT_DEADLINE_SECONDS = 1200

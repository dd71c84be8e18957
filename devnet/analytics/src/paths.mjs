// Where the service answers, relative to its origin. The subgraph and
// pair-data paths are the ones the site asks the real services for.
export const CHAIN_SLUG = 'pulsechain';

export const PATHS = {
  exchange: '/subgraphs/name/velkor/v3-dex',
  classicV2: '/subgraphs/name/velkor/v2-dex',
  classicV1: '/subgraphs/name/velkor/v1-dex',
  blocks: '/subgraphs/name/pulsechain/blocks',
  search: '/latest/dex/search',
  pairs: `/latest/dex/pairs/${CHAIN_SLUG}/`,
  tokenPairs: `/token-pairs/v1/${CHAIN_SLUG}/`,
};

/** The deployment settings' service endpoints for a service at `origin`. */
export function serviceEndpoints(origin) {
  return {
    subgraphV3: origin + PATHS.exchange,
    subgraphV2: origin + PATHS.classicV2,
    subgraphV1: origin + PATHS.classicV1,
    subgraphBlocks: origin + PATHS.blocks,
    dexScreenerApi: origin,
  };
}

// Route finding's code that runs on the page: candidate pool reads, the V1
// quote, the hand-off to the quote workers, and the search on the page's own
// thread where there is no worker. It is its own chunk (loadPageRouting),
// fetched when a view that quotes mounts, so none of it is in the first load.
export { getV2CandidatePools } from '../../routing/candidates/v2CandidatePools'
export { getStableCandidatePools, getV3CandidatePools } from '../../routing/candidates/v3CandidatePools'
export { quoteProviderForChain } from '../../routing/chain/quoteProviderForChain'
export { fetchV1Quote } from '../../routing/v1/v1Quote'
export { createWorkerGetBestTrade } from '../../routing/worker/createWorkerGetBestTrade'
export { getQuoteWorker } from '../../routing/worker/startQuoteWorkers'

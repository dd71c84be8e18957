/** The one chain this front end is built for: PulseChain (id 369). */
export enum ChainId {
  ETHEREUM = 369,
}

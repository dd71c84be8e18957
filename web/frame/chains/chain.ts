import { defineChain } from 'viem'
import { nativeCurrencyOf } from '../../exchange/chainSettings'
import { deployment } from '../config/deployment'
import { ChainId } from './chainId'

const c = deployment.chain

/** The PulseChain record, with the endpoints of this deployment. */
export const pulsechain = defineChain({
  id: ChainId.ETHEREUM,
  name: 'PulseChain',
  nativeCurrency: nativeCurrencyOf(ChainId.ETHEREUM)!,
  testnet: false,
  rpcUrls: {
    default: { http: [c.rpcHttp], webSocket: [c.rpcWebSocket] },
  },
  blockExplorers: {
    default: { name: c.explorerName || 'PulseScan', url: c.explorerUrl, apiUrl: c.explorerApiUrl },
  },
  contracts: {
    ensRegistry: { address: c.ensRegistry },
    multicall3: { address: c.multicall3, blockCreated: c.multicall3BlockCreated },
  },
})

// The swap's contract ABIs. The wrapped-native and V1 router ones are plain
// ABI items, built into calls without a signature parser (abis.test.ts checks
// them against their signatures); each sits with the only code that uses it,
// so the V1 router's and the smart router's load with their swap code.
export { SMART_ROUTER_ABI } from './smartRouterAbi'
export { V1_ROUTER_ABI } from './v1SwapCall'

export const WRAPPED_NATIVE_ABI = [
  { type: 'function', name: 'deposit', stateMutability: 'payable', inputs: [], outputs: [] },
  { type: 'function', name: 'withdraw', stateMutability: 'nonpayable', inputs: [{ type: 'uint256', name: 'wad' }], outputs: [] },
] as const

// Sending pulls in transaction preparation (fees, nonces, blob and signature
// helpers); the wallet client loads this module on the first send.
export { sendTransaction, writeContract } from 'viem/actions'

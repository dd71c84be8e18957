// Sending pulls in transaction preparation (fees, nonces, blob and signature
// helpers); the wallet client loads this module on the first send or signature.
export { sendTransaction, signTypedData, writeContract } from 'viem/actions'

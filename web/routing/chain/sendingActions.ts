// The reads that only sending a transaction needs. They pull in transaction
// preparation (fees, nonces, blob and signature helpers), so the read client
// loads this module on first use instead of with the page.
export { estimateContractGas, estimateGas, getTransaction, getTransactionReceipt, waitForTransactionReceipt } from 'viem/actions'

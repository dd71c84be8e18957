import { concatHex, type Chain, type Hex, type TransactionReceipt } from 'viem'
import { LAUNCH_TOKEN_BYTECODE } from '../contract/generated/launchToken'
import { encodeLaunchTokenArgs, type LaunchTokenArgs } from './constructorArgs'

type Address = `0x${string}`

export interface DeployingWallet {
  account?: { address: Address } | null
  chain?: Chain | null
  sendTransaction: (request: { account: { address: Address }; chain: Chain | null | undefined; data: Hex; value: bigint }) => Promise<Hex>
}

export interface ReceiptSource {
  getTransactionReceipt: (request: { hash: Hex }) => Promise<Pick<TransactionReceipt, 'contractAddress'>>
}

export interface DeployOptions {
  /** Wait between receipt requests; 1 s. */
  intervalMs?: number
  /** Receipt requests before giving up; 30. */
  attempts?: number
  sleep?: (ms: number) => Promise<void>
  /** Told the hash as soon as the wallet has sent the transaction. */
  onSent?: (txHash: Hex) => void
}

const defaultSleep = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms))

/**
 * Sends the token's creation transaction from the wallet (creation code with
 * the encoded constructor arguments, no value) and waits for its receipt,
 * asking once a second.
 */
export async function deployLaunchToken(
  walletClient: DeployingWallet,
  receipts: ReceiptSource,
  args: LaunchTokenArgs,
  { intervalMs = 1000, attempts = 30, sleep = defaultSleep, onSent }: DeployOptions = {},
): Promise<{ txHash: Hex; contractAddress: Address }> {
  const account = walletClient.account
  if (!account) throw new Error('Wallet client does not have an account configured')
  const data = concatHex([LAUNCH_TOKEN_BYTECODE, encodeLaunchTokenArgs(args)])
  const txHash = await walletClient.sendTransaction({ account, chain: walletClient.chain, data, value: 0n })
  onSent?.(txHash)
  for (let attempt = 0; attempt < attempts; attempt++) {
    await sleep(intervalMs)
    let receipt: Pick<TransactionReceipt, 'contractAddress'> | undefined
    try {
      receipt = await receipts.getTransactionReceipt({ hash: txHash })
    } catch {
      // Not mined yet (or the node hiccuped): ask again after the next interval.
      continue
    }
    if (!receipt.contractAddress) throw new Error('No contract address in transaction receipt')
    return { txHash, contractAddress: receipt.contractAddress }
  }
  throw new Error('Transaction receipt not found after 30 seconds')
}

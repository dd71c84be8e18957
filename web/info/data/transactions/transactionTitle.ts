import { TransactionType, type Transaction } from './transaction'

/** "Add A and B", "Remove A and B", or "Swap X for Y" where X is the token paid in (positive amount). */
export function transactionTitle(tx: Pick<Transaction, 'type' | 'token0Symbol' | 'token1Symbol' | 'amountToken0'>): string {
  if (tx.type === TransactionType.MINT) return `Add ${tx.token0Symbol} and ${tx.token1Symbol}`
  if (tx.type === TransactionType.BURN) return `Remove ${tx.token0Symbol} and ${tx.token1Symbol}`
  const [paid, received] = tx.amountToken0 < 0 ? [tx.token1Symbol, tx.token0Symbol] : [tx.token0Symbol, tx.token1Symbol]
  return `Swap ${paid} for ${received}`
}

import { getClient } from '@wagmi/core'
import { useCallback } from 'react'
import { createClient, http, type Client } from 'viem'
import { PUBLIC_RPC_NODES } from '../chains/rpc'
import { SUPPORTED_CHAINS } from '../chains/supported'
import { useActiveChainId } from '../chains/active/useActiveChainId'
import { wagmiConfig } from '../wallet/wagmiConfig'
import { toReceiptRecord, waitForReceipt, withNotFoundRetries } from './receiptWatch'

const clients = new Map<number, Client>()

function nodeClient(chainId: number): Client | undefined {
  if (clients.has(chainId)) return clients.get(chainId)
  const chain = SUPPORTED_CHAINS.find((c) => c.id === chainId)
  const url = PUBLIC_RPC_NODES[chainId as keyof typeof PUBLIC_RPC_NODES]?.[0]
  if (!chain || !url) return undefined
  const client = createClient({ chain, transport: http(url, { timeout: 15_000 }), pollingInterval: 6_000 })
  clients.set(chainId, client)
  return client
}

export function usePublicNodeWaitForTransaction() {
  const { chainId: activeChainId } = useActiveChainId()
  const waitForTransaction = useCallback(
    async ({ hash, chainId }: { hash: `0x${string}`; chainId?: number }) => {
      const client = nodeClient(chainId ?? activeChainId) ?? getClient(wagmiConfig, { chainId: activeChainId as never })
      if (!client) throw new Error('No client for the chain')
      const receipt = await withNotFoundRetries(() => waitForReceipt(client, { hash, timeout: 15_000, pollingInterval: 6_000 }), { firstDelay: 4000 })
      return toReceiptRecord(receipt as never)
    },
    [activeChainId],
  )
  return { waitForTransaction }
}

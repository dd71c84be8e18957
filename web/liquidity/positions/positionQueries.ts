import type { ReadClient } from '../../routing/chain/createReadClient'

import type { FeeAmount, Token } from '../../exchange'
import {
  readPoolState,
  readPositionRecord,
  readPositionRecords,
  readStakedTokenIds,
  readTokenIdsOfOwner,
  readOwnerOf,
  readUncollectedFees,
} from './positionReads'
import { keepPreviousBlock } from '../tx/keepPreviousBlock'

type Address = `0x${string}`

// One factory per resource: the block number in each key re-reads it on every new block.

interface Contracts {
  client: ReadClient
  chainId: number
  positionManager?: Address
  farm?: Address
}

export function positionsQuery({ client, chainId, positionManager, farm }: Contracts, account: Address | undefined, block: number) {
  const queryKey = ['liquidity', 'positions', chainId, account, block]
  return {
    queryKey,
    queryFn: async () => {
      const [staked, own] = await Promise.all([readStakedTokenIds(client, farm, account!), readTokenIdsOfOwner(client, positionManager!, account!)])
      return { staked, records: await readPositionRecords(client, positionManager!, staked, own) }
    },
    enabled: Boolean(account && positionManager),
    placeholderData: keepPreviousBlock(queryKey),
    refetchOnWindowFocus: false,
  }
}

export function positionQuery({ client, chainId, positionManager }: Contracts, tokenId: bigint | undefined, block: number) {
  const queryKey = ['liquidity', 'position', chainId, tokenId?.toString(), block]
  return {
    queryKey,
    queryFn: () => readPositionRecord(client, positionManager!, tokenId!, false),
    enabled: Boolean(positionManager && tokenId !== undefined),
    placeholderData: keepPreviousBlock(queryKey),
    refetchOnWindowFocus: false,
  }
}

export function stakedIdsQuery({ client, chainId, farm }: Contracts, account: Address | undefined, block: number) {
  const queryKey = ['liquidity', 'staked-ids', chainId, account, block]
  return {
    queryKey,
    queryFn: () => readStakedTokenIds(client, farm, account!),
    enabled: Boolean(account),
    placeholderData: keepPreviousBlock(queryKey),
    refetchOnWindowFocus: false,
  }
}

export function ownerQuery({ client, chainId, positionManager }: Contracts, tokenId: bigint | undefined, block: number) {
  const queryKey = ['liquidity', 'owner', chainId, tokenId?.toString(), block]
  return {
    queryKey,
    queryFn: () => readOwnerOf(client, positionManager!, tokenId!),
    enabled: Boolean(positionManager && tokenId !== undefined),
    placeholderData: keepPreviousBlock(queryKey),
    refetchOnWindowFocus: false,
  }
}

export function feesQuery({ client, chainId, positionManager }: Contracts, tokenId: bigint | undefined, block: number) {
  const queryKey = ['liquidity', 'fees', chainId, tokenId?.toString(), block]
  return {
    queryKey,
    queryFn: () => readUncollectedFees(client, positionManager!, tokenId!),
    enabled: Boolean(positionManager && tokenId !== undefined),
    placeholderData: keepPreviousBlock(queryKey),
    refetchOnWindowFocus: false,
  }
}

export function poolStateQuery(
  client: ReadClient,
  chainId: number,
  token0: Token | undefined,
  token1: Token | undefined,
  fee: FeeAmount | undefined,
  block: number,
) {
  const queryKey = ['liquidity', 'pool', chainId, token0?.address, token1?.address, fee, block]
  return {
    queryKey,
    queryFn: () => readPoolState(client, token0!, token1!, fee!),
    enabled: Boolean(token0 && token1 && fee && !token0.equals(token1)),
    placeholderData: keepPreviousBlock(queryKey),
    refetchOnWindowFocus: false,
  }
}

import type { ReadClient } from '../../routing/chain/createReadClient'
import type { SendingWallet } from '../../frame/wallet/useWalletClient'
import { calculateGasMargin } from '../../frame/transactions/gas'
import type { MethodParameters } from '../../shared/liquidity-forms/core/positionManagerCalls'

type Address = `0x${string}`

/** Estimates the call through the read client and sends it with the gas margin; returns the hash. */
export async function sendCalldata(
  client: Pick<ReadClient, 'estimateGas'>,
  wallet: Pick<SendingWallet, 'sendTransaction'>,
  account: Address,
  to: Address,
  { calldata, value }: MethodParameters,
): Promise<Address> {
  const gas = await client.estimateGas({ account, to, data: calldata, value })
  return wallet.sendTransaction({ account, chain: null, to, data: calldata, value, gas: calculateGasMargin(gas) })
}

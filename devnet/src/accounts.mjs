// Dev accounts of the local chain. The mnemonic is the public, well-known
// test mnemonic of local development nodes — not a secret, and worthless on
// any real chain. DEVNET_MNEMONIC replaces it (addresses then change).
import { getAddress } from 'viem';

export const DEVNET_MNEMONIC =
  process.env.DEVNET_MNEMONIC || 'test test test test test test test test test test test junk';

/** Accounts the node unlocks; the first one deploys and seeds. */
export const ACCOUNT_COUNT = 11;
/** Accounts that get every token and plenty of PLS. */
export const FUNDED_ACCOUNT_COUNT = 5;
/** Native PLS per unlocked account, in whole PLS (PLS trades at a tiny dollar price). */
export const NATIVE_BALANCE_PLS = 10_000_000_000_000n;

/** The node's unlocked accounts, in mnemonic order (asking is faster than deriving). */
export async function devAccounts(reader) {
  const accounts = await reader.request({ method: 'eth_accounts', params: [] });
  if (accounts.length !== ACCOUNT_COUNT) throw new Error(`expected ${ACCOUNT_COUNT} dev accounts, the node has ${accounts.length}`);
  return accounts.map((a) => getAddress(a));
}

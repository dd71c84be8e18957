// Shared fixture of the chain checks: the settings file the devnet wrote,
// a read client without block cache, senders for the unlocked accounts and
// the contract ABIs.
import fs from 'node:fs';
import { parseAbi } from 'viem';
import { createReader, read, Sender } from '../src/chain.mjs';
import { loadArtifacts } from '../src/artifacts.mjs';

const settingsPath = process.env.DEVNET_SETTINGS;
if (!settingsPath || !process.env.DEVNET_RPC_URL) {
  throw new Error('run the chain checks through scripts/with-devnet.sh (DEVNET_SETTINGS and DEVNET_RPC_URL unset)');
}

export const settings = JSON.parse(fs.readFileSync(settingsPath, 'utf8'));
export const rpcUrl = process.env.DEVNET_RPC_URL;
export const reader = createReader(rpcUrl);
export const artifacts = loadArtifacts();
export const { contracts, tokens } = settings;
export const accounts = settings.devnet.accounts;
export const senderFor = (index) => new Sender(reader, accounts[index]);
export { read };

export const erc20 = parseAbi([
  'function balanceOf(address) view returns (uint256)',
  'function approve(address, uint256) returns (bool)',
  'function transfer(address, uint256) returns (bool)',
]);

/**
 * Expects the call or transaction to fail with an error matching `pattern`:
 * for a sent transaction, the message ends with the contract's own error
 * (`Name(args)` or its revert text), so running out of gas or a revert for
 * another reason does not pass for the intended refusal.
 */
export async function expectRevert(promise, pattern) {
  if (!(pattern instanceof RegExp)) throw new Error('expectRevert needs the error to expect');
  try {
    await promise;
  } catch (err) {
    if (!pattern.test(String(err.message ?? err))) throw err;
    return;
  }
  throw new Error('expected the call to revert');
}

/** Pattern for a sent transaction that failed with exactly this contract error. */
export const failedWith = (reason) => new RegExp(`^transaction failed: .*: ${reason.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}$`);

export const nativeBalance = (address) => reader.getBalance({ address });
export const tokenBalance = (token, owner) => read(reader, token, erc20, 'balanceOf', [owner]);
export const gasCost = (receipt) => receipt.gasUsed * receipt.effectiveGasPrice;
export const mine = (blocks = 1) => reader.request({ method: 'anvil_mine', params: [`0x${blocks.toString(16)}`] });

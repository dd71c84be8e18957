// A second, independent start must give the same addresses, token ids and
// pids, so settings written once stay valid for every later start.
import fs from 'node:fs';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { findFreePort, startAnvil } from '../src/anvil.mjs';
import { deployAndSeed } from '../src/bootstrap.mjs';
import { mnemonicToAccount } from 'viem/accounts';
import { DEVNET_MNEMONIC } from '../src/accounts.mjs';
import { settings } from './devnet.mjs';

test('a fresh chain seeds to the same addresses', async () => {
  const node = await startAnvil({ port: await findFreePort() });
  try {
    const again = await deployAndSeed(node);
    assert.deepEqual(again.contracts, settings.contracts);
    assert.deepEqual(again.tokens, settings.tokens);
    const { pairs, pools, farms, accounts } = again.devnet;
    assert.deepEqual({ pairs, pools, farms, accounts }, {
      pairs: settings.devnet.pairs,
      pools: settings.devnet.pools,
      farms: settings.devnet.farms,
      accounts: settings.devnet.accounts,
    });
    assert.equal(again.chain.rpcHttp, node.url);
    assert.equal(settings.devnet.deployer, mnemonicToAccount(DEVNET_MNEMONIC).address, 'the deployer is the mnemonic\'s first account');
  } finally {
    await node.stop();
    fs.rmSync(node.logFile, { force: true });
  }
});

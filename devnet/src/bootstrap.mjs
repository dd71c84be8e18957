// Brings a running node from empty to the seeded exchange and returns the
// settings document that describes it.
import fs from 'node:fs';
import { Batch, createReader, Sender } from './chain.mjs';
import { loadArtifacts } from './artifacts.mjs';
import { deployExchange, installMulticall3, MULTICALL3_ADDRESS } from './deploy.mjs';
import { seedExchange, seedFeeToken } from './seed.mjs';
import { buildSettings } from './settings.mjs';
import { devAccounts, FUNDED_ACCOUNT_COUNT } from './accounts.mjs';
import { productionSettingsPath } from './paths.mjs';

function readSettings(file) {
  let text;
  try {
    text = fs.readFileSync(file, 'utf8');
  } catch (err) {
    throw new Error(`cannot read the production settings ${file}: ${err.message}`);
  }
  try {
    return JSON.parse(text);
  } catch (err) {
    throw new Error(`the production settings ${file} are not valid JSON: ${err.message}`);
  }
}

// Room for a whole seed phase in one block while seeding.
const SEED_BLOCK_GAS_LIMIT = 10n ** 12n;

/**
 * Runs `work` with mining on arrival off and a block gas limit that fits a
 * whole phase, then gives the node back its usual behaviour.
 */
async function inBatches(reader, work) {
  const { gasLimit } = await reader.getBlock();
  const rpc = (method, ...params) => reader.request({ method, params });
  await rpc('evm_setAutomine', false);
  await rpc('evm_setBlockGasLimit', `0x${SEED_BLOCK_GAS_LIMIT.toString(16)}`);
  try {
    return await work(new Batch(reader));
  } finally {
    await rpc('evm_setBlockGasLimit', `0x${gasLimit.toString(16)}`);
    await rpc('evm_setAutomine', true);
  }
}

/** Deploys and seeds a running node; returns the settings document. */
export async function deployAndSeed({ url, wsUrl }) {
  const reader = createReader(url);
  // Every block one second after the previous one, so time-dependent
  // contracts behave the same whatever the wall clock does.
  await reader.request({ method: 'anvil_setBlockTimestampInterval', params: [1] });
  const artifacts = loadArtifacts();
  const production = readSettings(productionSettingsPath);
  const multicall3 = production.chain?.multicall3 ?? MULTICALL3_ADDRESS;
  const multicall3BlockCreated = await installMulticall3(reader, artifacts, multicall3);
  const accounts = await devAccounts(reader);
  const { deployment, seed } = await inBatches(reader, async (batch) => {
    const sender = new Sender(reader, accounts[0], batch);
    const deployment = await deployExchange(sender, artifacts);
    const seed = await seedExchange({ reader, sender, artifacts, ...deployment }, accounts.slice(0, FUNDED_ACCOUNT_COUNT));
    // last: a new deployment here moves no address above
    seed.feeToken = await seedFeeToken({ reader, sender, artifacts, ...deployment });
    return { deployment, seed };
  });
  return buildSettings({ production, rpcHttp: url, rpcWebSocket: wsUrl, deployment, seed, accounts, multicall3, multicall3BlockCreated });
}

// Brings a running node from empty to the seeded exchange and returns the
// settings document that describes it.
import fs from 'node:fs';
import { createReader, Sender } from './chain.mjs';
import { loadArtifacts } from './artifacts.mjs';
import { deployExchange, installMulticall3, MULTICALL3_ADDRESS } from './deploy.mjs';
import { seedExchange } from './seed.mjs';
import { buildSettings } from './settings.mjs';
import { devAccounts, FUNDED_ACCOUNT_COUNT } from './accounts.mjs';
import { productionSettingsPath } from './paths.mjs';

/** Deploys and seeds a running node; returns the settings document. */
export async function deployAndSeed({ url, wsUrl }) {
  const reader = createReader(url);
  // Every block one second after the previous one, so time-dependent
  // contracts behave the same whatever the wall clock does.
  await reader.request({ method: 'anvil_setBlockTimestampInterval', params: [1] });
  const artifacts = loadArtifacts();
  const production = JSON.parse(fs.readFileSync(productionSettingsPath, 'utf8'));
  const multicall3 = production.chain?.multicall3 ?? MULTICALL3_ADDRESS;
  const multicall3BlockCreated = await installMulticall3(reader, artifacts, multicall3);
  const accounts = devAccounts();
  const sender = new Sender(reader, accounts[0]);
  const deployment = await deployExchange(sender, artifacts);
  const seed = await seedExchange({ reader, sender, artifacts, ...deployment }, accounts.slice(0, FUNDED_ACCOUNT_COUNT));
  return buildSettings({ production, rpcHttp: url, rpcWebSocket: wsUrl, deployment, seed, accounts, multicall3, multicall3BlockCreated });
}

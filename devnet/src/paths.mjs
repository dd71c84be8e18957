// Where the devnet keeps its sources, its git-ignored state and the
// settings files it writes.
import { fileURLToPath } from 'node:url';
import path from 'node:path';

export const devnetDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
export const repoRoot = path.resolve(devnetDir, '..');
export const contractsDir = path.join(devnetDir, 'contracts');
export const stateDir = path.join(devnetDir, '.state');
export const deploymentsDir = path.join(repoRoot, 'config', 'deployments');
export const productionSettingsPath = path.join(deploymentsDir, 'production.json');
export const defaultSettingsPath = path.join(deploymentsDir, 'devnet.json');
export const anvilBinary = path.join(devnetDir, 'node_modules', '@foundry-rs', 'anvil-linux-amd64', 'bin', 'anvil');

import { defineConfig } from 'vitest/config'

const { deploymentFile } = require('../scripts/deployment')

// Unit tests by default; the chain-backed tests run only under the devnet wrapper.
const onDevnet = Boolean(process.env.DEVNET_RPC_URL && process.env.DEVNET_SETTINGS)

export default defineConfig({
  // the deployment the front end is built for (devnet under the devnet wrapper)
  resolve: { alias: { 'velkor-deployment': deploymentFile() } },
  test: {
    root: __dirname,
    include: onDevnet ? ['**/*.devnet.test.ts'] : ['**/*.test.ts', '**/*.test.tsx'],
    exclude: onDevnet ? ['**/node_modules/**'] : ['**/node_modules/**', '**/*.devnet.test.ts'],
    environment: 'node',
    testTimeout: 120_000,
    hookTimeout: 180_000,
    pool: 'forks',
    poolOptions: { forks: { maxForks: 1, minForks: 1 } },
  },
})

import { defineConfig } from 'vitest/config'
const { deploymentFile } = require('../../scripts/deployment')

// The liquidity chain tests share one devnet and its block order: one file at a time.
export default defineConfig({
  resolve: { alias: { 'velkor-deployment': deploymentFile() } },
  test: {
    root: `${__dirname}/..`,
    include: ['**/*.devnet.test.ts'],
    exclude: ['**/node_modules/**'],
    environment: 'node',
    testTimeout: 120_000,
    hookTimeout: 180_000,
    pool: 'forks',
    poolOptions: { forks: { maxForks: 1, minForks: 1 } },
    fileParallelism: false,
  },
})

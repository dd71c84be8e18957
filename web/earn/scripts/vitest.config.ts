import path from 'node:path'
import { defineConfig } from 'vitest/config'

// Unit tests by default; the chain-backed tests run only when the devnet wrapper has exported its settings.
const onDevnet = Boolean(process.env.DEVNET_RPC_URL && process.env.DEVNET_SETTINGS)

export default defineConfig({
  test: {
    root: path.resolve(__dirname, '..'),
    include: onDevnet
      ? ['data/**/*.devnet.test.ts', 'roi/**/*.devnet.test.ts']
      : ['data/**/*.test.ts', 'roi/**/*.test.ts', 'state/**/*.test.ts', 'list/**/*.test.ts', 'transactions/**/*.test.ts'],
    exclude: onDevnet ? ['**/node_modules/**'] : ['**/node_modules/**', '**/*.devnet.test.ts'],
    environment: 'node',
    testTimeout: 120_000,
    hookTimeout: 180_000,
    pool: 'forks',
    poolOptions: { forks: { maxForks: 1, minForks: 1 } },
  },
})

import { defineConfig } from 'vitest/config'

// Unit tests by default; the chain-backed tests run only when the devnet wrapper has exported its settings.
const onDevnet = Boolean(process.env.DEVNET_RPC_URL && process.env.DEVNET_SETTINGS)

export default defineConfig({
  test: {
    root: __dirname,
    include: onDevnet ? ['**/*.devnet.test.ts'] : ['**/*.test.ts'],
    exclude: onDevnet ? ['**/node_modules/**'] : ['**/node_modules/**', '**/*.devnet.test.ts'],
    testTimeout: 120_000,
    hookTimeout: 180_000,
    pool: 'forks',
    // the chain-backed files all send from the first dev account; in parallel their nonces would collide
    fileParallelism: !onDevnet,
    poolOptions: { forks: { maxForks: 2, minForks: 1 } },
    benchmark: { include: ['bench/**/*.bench.ts'] },
  },
})

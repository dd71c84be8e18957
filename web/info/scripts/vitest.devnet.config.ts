import { defineConfig } from 'vitest/config'

// The info data checks against a live devnet; only info/scripts/test.sh runs them.
export default defineConfig({
  root: new URL('../..', import.meta.url).pathname,
  test: {
    include: ['info/**/*.devnet.test.ts'],
    benchmark: { include: ['info/**/*.bench.ts'] },
    environment: 'node',
    testTimeout: 60_000,
    hookTimeout: 120_000,
  },
})

import { defineConfig } from 'vitest/config'

// The shared layer's checks against a live devnet; only shared/scripts/test.sh runs them.
export default defineConfig({
  root: new URL('../..', import.meta.url).pathname,
  test: {
    include: ['shared/**/*.devnet.test.ts'],
    environment: 'node',
    testTimeout: 60_000,
    hookTimeout: 120_000,
  },
})

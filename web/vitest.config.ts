import { defineConfig } from 'vitest/config'

const { deploymentFile } = require('./scripts/deployment')

export default defineConfig({
  resolve: { alias: { 'velkor-deployment': deploymentFile() } },
  esbuild: { jsx: 'automatic' },
  test: {
    include: ['**/*.test.{ts,tsx,js}'],
    // The exchange math and routing run their own suites.
    exclude: ['**/node_modules/**', '**/*.devnet.test.ts', 'exchange/**', 'routing/**', 'out/**', '.next/**'],
    environment: 'node',
  },
})

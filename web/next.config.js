const { deploymentFile, loadDeployment } = require('./scripts/deployment')
const { buildId } = require('./scripts/build-id')

/** @type {import('next').NextConfig} */
module.exports = {
  output: 'export',
  trailingSlash: true,
  reactStrictMode: true,
  optimizeFonts: false,
  poweredByHeader: false,
  // An export needs no server file traces; skipping them saves build time.
  outputFileTracing: false,
  images: { unoptimized: true },
  eslint: { ignoreDuringBuilds: true },
  compiler: { styledComponents: true },
  generateBuildId: async () => buildId(),
  // Build-time switches from the deployment: one without a WalletConnect
  // project id ships no WalletConnect connector code.
  env: { VELKOR_WALLETCONNECT: loadDeployment().site?.walletConnectProjectId ? '1' : '' },
  // The top-stats page is built (chunk and manifest entry) but not shipped as
  // a shell: the server does not allow its first segment.
  exportPathMap: async (defaultPathMap) => {
    const map = { ...defaultPathMap }
    delete map['/topstats']
    return map
  },
  webpack: (config, { isServer }) => {
    config.resolve.alias['velkor-deployment$'] = deploymentFile()
    // MODULE_MAP=<file>: write which modules each browser chunk holds (scripts/first-load-modules.js).
    if (process.env.MODULE_MAP && !isServer) {
      const { ModuleMapPlugin } = require('./scripts/module-map')
      config.plugins.push(new ModuleMapPlugin(process.env.MODULE_MAP))
    }
    return config
  },
}

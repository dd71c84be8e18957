const { deploymentFile } = require('./scripts/deployment')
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
  // The top-stats page is built (chunk and manifest entry) but not shipped as
  // a shell: the server does not allow its first segment.
  exportPathMap: async (defaultPathMap) => {
    const map = { ...defaultPathMap }
    delete map['/topstats']
    return map
  },
  webpack: (config) => {
    config.resolve.alias['velkor-deployment$'] = deploymentFile()
    return config
  },
}

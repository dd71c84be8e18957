const crypto = require('crypto')
const { deploymentFile } = require('./scripts/deployment')

const BUILD_ID_ALPHABET = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789'

// The build id names a folder under _next/static that is cached as immutable,
// so each build gets a fresh one; the default id may hold "_" and "-".
function randomBuildId(length = 21) {
  const bytes = crypto.randomBytes(length * 2)
  let id = ''
  for (let i = 0; id.length < length; i++) {
    // 248 = 4 × 62: rejecting larger bytes keeps every letter equally likely.
    if (bytes[i] < 248) id += BUILD_ID_ALPHABET[bytes[i] % 62]
    if (i === bytes.length - 1) return id + randomBuildId(length - id.length)
  }
  return id
}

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
  generateBuildId: async () => process.env.VELKOR_BUILD_ID || randomBuildId(),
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



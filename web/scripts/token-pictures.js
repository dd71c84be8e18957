#!/usr/bin/env node
// Lists "<chainId>\t<checksummed address>\t<symbol>\t<colour>" for every
// token of the deployment that has an address; make-art.sh draws them.
const { getAddress } = require('viem')
const { loadDeployment, tokenAddress } = require('./deployment')

const SYMBOLS = {
  dtoken: 'DEX',
  gtoken: 'ZOQ',
  wpls: 'WPLS',
  weth: 'WETH',
  usdc: 'USDC',
  usdt: 'USDT',
  dai: 'DAI',
  wbtc: 'WBTC',
  pwbtc: 'PWBTC',
  btc: 'BTC',
  hex: 'HEX',
  hord: 'HORD',
  groyp: 'GROYP',
  pepe: 'PEPE',
}

function colourFor(symbol) {
  let h = 0
  for (const ch of symbol) h = (h * 31 + ch.charCodeAt(0)) % 360
  return `hsl(${h},60%,40%)`
}

const deployment = loadDeployment()
const seen = new Set()
for (const [key, entry] of Object.entries(deployment.tokens)) {
  const address = tokenAddress(entry)
  if (!address) continue
  // The badge shows at most five safe characters of the symbol.
  const symbol =
    String(SYMBOLS[key] ?? entry.symbol ?? key)
      .replace(/[^A-Za-z0-9]/g, '')
      .slice(0, 5)
      .toUpperCase() || '?'
  const checksummed = getAddress(address)
  if (seen.has(checksummed)) continue
  seen.add(checksummed)
  process.stdout.write(`${deployment.chain.id}\t${checksummed}\t${symbol}\t${colourFor(symbol)}\n`)
}

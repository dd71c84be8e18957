// Build ids name a folder under _next/static that is cached as immutable, so
// each build gets a fresh one: 21 letters and digits (the framework's default
// id may hold "_" and "-").
const crypto = require('crypto')

const ALPHABET = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789'
const BUILD_ID = /^[A-Za-z0-9]{21}$/

function randomBuildId(length = 21, randomBytes = crypto.randomBytes) {
  let id = ''
  while (id.length < length) {
    for (const byte of randomBytes(length * 2)) {
      // 248 = 4 × 62: dropping larger bytes keeps every character equally likely.
      if (byte < 248 && id.length < length) id += ALPHABET[byte % 62]
    }
  }
  return id
}

/** The id to use: VELKOR_BUILD_ID when set (it must have the id's form), else a random one. */
function buildId(env = process.env) {
  const fixed = env.VELKOR_BUILD_ID
  if (fixed === undefined || fixed === '') return randomBuildId()
  if (!BUILD_ID.test(fixed)) throw new Error('VELKOR_BUILD_ID must be 21 letters and digits')
  return fixed
}

module.exports = { randomBuildId, buildId }

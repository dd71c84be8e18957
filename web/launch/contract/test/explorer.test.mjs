// The explorer stand-in proves verification against the chain: the wizard's
// request for a freshly deployed token is verified, over HTTPS and HTTP;
// a tampered source, other settings, other constructor arguments, a missing
// compiler or an address without code each fail with their reason.
import { test } from 'node:test'
import assert from 'node:assert/strict'
import fs from 'node:fs'
import https from 'node:https'
import { encodeAbiParameters } from 'viem'
import { abi, accounts, artifacts, constructorArgs, deploy, settings } from './chain.mjs'

const explorer = { http: process.env.DEVNET_EXPLORER_URL, https: process.env.DEVNET_EXPLORER_HTTPS_URL, ca: process.env.DEVNET_EXPLORER_CA }
if (!explorer.http || !explorer.https || !explorer.ca) throw new Error('run with DEVNET_EXPLORER=1 devnet/scripts/with-devnet.sh (explorer variables unset)')
const ca = fs.readFileSync(explorer.ca, 'utf8')

/** JSON over either scheme; HTTPS trusts only the stand-in's certificate. */
function request(url, { method = 'GET', body } = {}) {
  if (url.startsWith('http:')) {
    return fetch(url, { method, body, headers: body ? { 'content-type': 'application/json' } : {} }).then(async (r) => ({
      status: r.status,
      body: await r.json(),
    }))
  }
  return new Promise((resolve, reject) => {
    const req = https.request(url, { method, ca, headers: body ? { 'content-type': 'application/json' } : {} }, (res) => {
      let text = ''
      res.on('data', (c) => (text += c))
      res.on('end', () => resolve({ status: res.statusCode, body: JSON.parse(text) }))
    })
    req.on('error', reject)
    req.end(body)
  })
}

const encodeArgs = (options) => encodeAbiParameters(abi.find((e) => e.type === 'constructor').inputs, constructorArgs(options)).slice(2)

/** The body the launch wizard sends: fixed compiler settings, the shipped source, given arguments. */
const wizardBody = (args, overrides = {}) => ({
  autodetect_constructor_args: args === '',
  compiler_version: 'v0.8.27+commit.40a35a09',
  constructor_args: args,
  evm_version: 'london',
  is_optimization_enabled: true,
  is_yul_contract: false,
  optimization_runs: 200,
  source_code: artifacts.source,
  ...overrides,
})

async function submit(base, address, body) {
  const res = await request(`${base}/api/v2/smart-contracts/${address}/verification/via/flattened-code`, { method: 'POST', body: JSON.stringify(body) })
  assert.equal(res.status, 200, JSON.stringify(res.body))
  assert.equal(res.body.message, 'Smart-contract verification started')
  return res.body.guid
}

async function finalStatus(guid) {
  const deadline = Date.now() + 170_000
  for (;;) {
    const { body } = await request(`${explorer.http}/api?module=contract&action=checkverifystatus&guid=${guid}`)
    if (body.result !== 'Pending in queue') return body.result
    if (Date.now() > deadline) throw new Error(`verification ${guid} still pending`)
    await new Promise((resolve) => setTimeout(resolve, 250))
  }
}

test("the wizard's request verifies a deployed token; tampering and wrong settings fail with their reason", async () => {
  const [owner, other] = accounts
  const launch = { name: 'Verified Token', symbol: 'VRF', supply: 1_000_000n * 10n ** 18n, owner, routers: [accounts[5]] }
  const { address } = await deploy(launch)
  const second = await deploy({ ...launch, name: 'Autodetected', routers: [] })
  const args = encodeArgs(launch)
  const fail = (reason) => `Fail - Unable to verify: ${reason}`
  const cases = [
    { what: 'the wizard over HTTPS', base: explorer.https, address, body: wizardBody(args), result: 'Pass - Verified' },
    { what: 'arguments read from the deployment', address: second.address, body: wizardBody(''), result: 'Pass - Verified' },
    {
      what: 'a changed revert text',
      address,
      body: wizardBody(args, { source_code: artifacts.source.replace('"Max tx exceeded"', '"Max tx exceeded!"') }),
      result: fail('Deployed bytecode does not match the compiled source'),
    },
    {
      what: 'a changed comment',
      address,
      body: wizardBody(args, { source_code: artifacts.source.replace('//autolaunch.sol', '//autolaunch.sol, edited') }),
      result: fail('Bytecode matches only without its metadata hash: the source differs from the one deployed'),
    },
    {
      what: 'optimiser off',
      address,
      body: wizardBody(args, { is_optimization_enabled: false }),
      result: fail('Deployed bytecode does not match the compiled source'),
    },
    {
      what: 'other constructor arguments',
      address,
      body: wizardBody(encodeArgs({ ...launch, supply: launch.supply + 1n })),
      result: fail('Constructor arguments do not match those of the deployment'),
    },
    {
      what: 'a compiler not installed',
      address,
      body: wizardBody(args, { compiler_version: 'v0.8.26+commit.8a97fa7a' }),
      result: fail('Compiler v0.8.26+commit.8a97fa7a is not available'),
    },
    { what: 'an account without code', address: other, body: wizardBody(args), result: fail(`No contract code at ${other.toLowerCase()}`) },
  ]
  const guids = []
  for (const c of cases) guids.push(await submit(c.base ?? explorer.http, c.address, c.body))
  for (const [i, c] of cases.entries()) assert.equal(await finalStatus(guids[i]), c.result, c.what)

  const record = await request(`${explorer.https}/api/v2/smart-contracts/${address}`)
  assert.equal(record.status, 200)
  assert.deepEqual(
    [record.body.is_verified, record.body.is_fully_verified, record.body.name, record.body.constructor_args, record.body.source_code === artifacts.source],
    [true, true, 'VelkorLaunched', args, true],
  )
})

test('the devnet settings name the stand-in as the explorer API and let the site reach it', () => {
  assert.equal(settings.chain.explorerApiUrl, `${explorer.http}/api`)
  assert.ok(settings.csp.extraConnectSources.includes(explorer.http))
  assert.ok(settings.csp.extraConnectSources.includes(settings.chain.rpcHttp.replace(/\/$/, '')), 'the node stays allowed')
})

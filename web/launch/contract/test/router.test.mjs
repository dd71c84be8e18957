// The launch on the exchange's classic router, as the wizard drives it: the
// owner seeds a pair before the launch; buyers cannot trade until the phase
// starts, trade within the caps during it (receiving exactly the router's
// quote, to the raw unit), and trade freely after it ends.
import { test } from 'node:test'
import assert from 'node:assert/strict'
import { maxUint256, parseAbi, parseEther } from 'viem'
import { accounts, client, deploy, read, reason, revertOf, send, settings } from './chain.mjs'

const routerAbi = parseAbi([
  'function addLiquidityETH(address token, uint amountTokenDesired, uint amountTokenMin, uint amountETHMin, address to, uint deadline) payable returns (uint amountToken, uint amountETH, uint liquidity)',
  'function swapExactETHForTokens(uint amountOutMin, address[] path, address to, uint deadline) payable returns (uint[] amounts)',
  'function swapETHForExactTokens(uint amountOut, address[] path, address to, uint deadline) payable returns (uint[] amounts)',
  'function swapExactTokensForETH(uint amountIn, uint amountOutMin, address[] path, address to, uint deadline) returns (uint[] amounts)',
  'function getAmountsOut(uint amountIn, address[] path) view returns (uint[] amounts)',
  'function getAmountsIn(uint amountOut, address[] path) view returns (uint[] amounts)',
])
const factoryAbi = parseAbi(['function getPair(address, address) view returns (address)'])
const pairAbi = parseAbi(['function getReserves() view returns (uint112, uint112, uint32)', 'function token0() view returns (address)'])

const { v2Router: router, v2Factory: factory, wrappedNative: wpls } = settings.contracts
const [owner, , buyer] = accounts
const E18 = 10n ** 18n
const deadline = 2n ** 40n
// the exchange's classic pair names itself in the refusal when the token blocks its transfer out
const transferFailed = reason('Velkor: TRANSFER_FAILED')

test('seeded before the launch, traded within the caps during it, freely after it', async () => {
  const { address: token } = await deploy({ supply: 1_000_000n * E18, routers: [router] })
  const balance = (who) => read(token, 'balanceOf', [who])
  const buyPath = [wpls, token]
  const sellPath = [token, wpls]
  const viaRouter = (from, functionName, args, value) => ({ from, call: { to: router, abi: routerAbi, functionName, args, value } })
  const routerSend = ({ from, call }) => send(from, router, call.functionName, call.args, { abi: routerAbi, value: call.value })

  // Seeding moves the owner's tokens, which the paused token allows.
  const seeded = 500_000n * E18
  await send(owner, token, 'approve', [router, maxUint256])
  await routerSend(viaRouter(owner, 'addLiquidityETH', [token, seeded, seeded, parseEther('1000'), owner, deadline], parseEther('1000')))
  const pair = await client.readContract({ address: factory, abi: factoryAbi, functionName: 'getPair', args: [token, wpls] })
  const [r0, r1] = await client.readContract({ address: pair, abi: pairAbi, functionName: 'getReserves' })
  const token0 = await client.readContract({ address: pair, abi: pairAbi, functionName: 'token0' })
  assert.equal(token0.toLowerCase() === token.toLowerCase() ? r0 : r1, seeded)

  // Before the phase: the pair paying a buyer is an ordinary holder's transfer.
  const buySmall = viaRouter(buyer, 'swapExactETHForTokens', [0n, buyPath, buyer, deadline], parseEther('1'))
  assert.deepEqual(await revertOf(buySmall.from, buySmall.call), transferFailed)

  // Limits on the seeded reserve, as the wizard sets them: 1 % per trade, 5 % in all.
  await send(owner, token, 'setLaunchLimits', [1n, 5n, seeded])
  const maxTx = 5_000n * E18
  assert.equal(await read(token, 'maxTxAmount'), maxTx)
  await send(owner, token, 'startLaunchPhase')

  const [, quoted] = await client.readContract({ address: router, abi: routerAbi, functionName: 'getAmountsOut', args: [parseEther('1'), buyPath] })
  await routerSend(buySmall)
  assert.equal(await balance(buyer), quoted)
  assert.equal(await read(token, 'launchVolumeUsed'), quoted)

  const overMax = viaRouter(buyer, 'swapETHForExactTokens', [maxTx + 1n, buyPath, buyer, deadline], parseEther('100'))
  assert.deepEqual(await revertOf(overMax.from, overMax.call), transferFailed)
  const exactMax = viaRouter(buyer, 'swapETHForExactTokens', [maxTx, buyPath, buyer, deadline], parseEther('100'))
  await routerSend(exactMax)
  assert.equal(await balance(buyer), quoted + maxTx)

  // Selling moves the buyer's tokens into the pair: counted as well.
  const sold = quoted
  await send(buyer, token, 'approve', [router, maxUint256])
  const [, plsQuoted] = await client.readContract({ address: router, abi: routerAbi, functionName: 'getAmountsOut', args: [sold, sellPath] })
  const plsBefore = await client.getBalance({ address: buyer })
  const receipt = await routerSend(viaRouter(buyer, 'swapExactTokensForETH', [sold, 0n, sellPath, buyer, deadline]))
  const gas = receipt.gasUsed * receipt.effectiveGasPrice
  assert.equal(await client.getBalance({ address: buyer }), plsBefore + plsQuoted - gas)
  assert.equal(await read(token, 'launchVolumeUsed'), quoted + maxTx + sold)

  await send(owner, token, 'endLaunchPhase')
  const bigBuy = 4n * maxTx
  const [plsIn] = await client.readContract({ address: router, abi: routerAbi, functionName: 'getAmountsIn', args: [bigBuy, buyPath] })
  await routerSend(viaRouter(buyer, 'swapETHForExactTokens', [bigBuy, buyPath, buyer, deadline], plsIn))
  assert.equal(await balance(buyer), maxTx + bigBuy)
})

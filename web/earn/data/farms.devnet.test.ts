// The farm reads against the devnet's farm master: one batched round per
// load, pending rewards equal to the contract's view at the same block,
// staked value and APR equal to a plain exact computation from the chain's
// reserves, weights and reward rate, and a harvest that pays exactly what
// the contract accrues.
import { describe, expect, test } from 'vitest'
import { parseAbi, type Address } from 'viem'
import { listedFarmFigures } from './farmApr'
import { fetchFarmsPublicData, fetchFarmUserData } from './fetchFarms'
import { viemBatchReader } from './reader'
import { chain, client, config, countingReader, deployer, master, reference, settings, tokens, wallet } from './test/devnet'

const masterAbi = parseAbi([
  'function poolInfo(uint256) view returns (address, uint256, uint256, uint256)',
  'function totalAllocPoint() view returns (uint256)',
  'function zoqPerSecond() view returns (uint256)',
  'function totalStaked(uint256) view returns (uint256)',
  'function userInfo(uint256, address) view returns (uint256, uint256)',
  'function pendingZoq(uint256, address) view returns (uint256)',
  'function deposit(uint256, uint256)',
  'function set(uint256, uint256)',
])
const erc20Abi = parseAbi([
  'function balanceOf(address) view returns (uint256)',
  'function totalSupply() view returns (uint256)',
  'function allowance(address, address) view returns (uint256)',
])

// Exact fractions, so the reference figures owe nothing to the code under test.
type Q = [bigint, bigint]
const q = (n: bigint, d = 1n): Q => [n, d]
const mul = (a: Q, b: Q): Q => [a[0] * b[0], a[1] * b[1]]
const div = (a: Q, b: Q): Q => [a[0] * b[1], a[1] * b[0]]
const pow10 = (n: number) => 10n ** BigInt(n)
/** A decimal text (plain or with exponent) as a fraction. */
function fromDecimal(text: string): Q {
  const [mantissa, exponent = '0'] = text.split('e')
  const [whole, fraction = ''] = mantissa.split('.')
  const e = Number(exponent) - fraction.length
  const n = BigInt(whole + fraction)
  return e >= 0 ? [n * pow10(e), 1n] : [n, pow10(-e)]
}
/** |ours − exact| ≤ exact × 10⁻⁴⁰: equal to forty significant digits. */
function expectEqualTo40Digits(ours: string | undefined, exact: Q, what: string) {
  expect(ours, what).toBeDefined()
  const [n, d] = fromDecimal(ours!)
  const diff = n * exact[1] - exact[0] * d
  expect((diff < 0n ? -diff : diff) * pow10(40) <= exact[0] * d, `${what}: ${ours} vs ${exact[0]}/${exact[1]}`).toBe(true)
}
/** The double nearest to an exact fraction, read from its first 60 significant digits. */
const toNumber = ([n, d]: Q) => {
  if (n === 0n) return 0
  const scale = 60 - (n / d).toString().length
  return scale >= 0 ? parseFloat(`${(n * pow10(scale)) / d}e-${scale}`) : parseFloat(`${n / d}`)
}

const readAt = (blockNumber: bigint, address: Address, abi: typeof masterAbi | typeof erc20Abi, functionName: string, args: unknown[] = []) =>
  client.readContract({ address, abi, functionName, args, blockNumber } as never) as Promise<never>

describe('farm reads on the devnet', () => {
  test('public data: one round for all farms; staked value, prices and APR equal an exact computation', async () => {
    const block = await client.getBlockNumber()
    const { read, counter } = countingReader(block)
    const data = await fetchFarmsPublicData({ farms: config, master, reference, read })
    expect(counter.rounds).toBe(1)
    expect(data.poolLength).toBe(13)
    expect(data.farms.map((f) => f.pid)).toEqual([1, 2, 8, 12, 9, 3, 5, 6, 7, 10, 11, 4])

    const totalAlloc: bigint = await readAt(block, master, masterAbi, 'totalAllocPoint')
    const perSecond: bigint = await readAt(block, master, masterAbi, 'zoqPerSecond')
    expect(data.regularZoqPerSecond).toBe(1)

    // Whole-token reserves and the quote-per-token price of every pair at that block.
    const pairs = new Map<number, { token: Q; quote: Q; staked: bigint; supply: bigint; alloc: bigint }>()
    for (const f of config) {
      const [tokenReserve, quoteReserve, staked, supply, [, alloc]] = await Promise.all([
        readAt(block, f.token.address, erc20Abi, 'balanceOf', [f.lpAddress]) as Promise<bigint>,
        readAt(block, f.quoteToken.address, erc20Abi, 'balanceOf', [f.lpAddress]) as Promise<bigint>,
        readAt(block, f.lpAddress, erc20Abi, 'balanceOf', [master]) as Promise<bigint>,
        readAt(block, f.lpAddress, erc20Abi, 'totalSupply') as Promise<bigint>,
        readAt(block, master, masterAbi, 'poolInfo', [BigInt(f.pid)]) as Promise<[Address, bigint]>,
      ])
      pairs.set(f.pid, { token: q(tokenReserve, pow10(f.token.decimals)), quote: q(quoteReserve, pow10(f.quoteToken.decimals)), staked, supply, alloc })
    }
    const vsQuote = (pid: number) => div(pairs.get(pid)!.quote, pairs.get(pid)!.token)
    // USDC is priced at 1; WPLS through the PLS-USDC pair (pid 6); DEX through the PLS-DEX pair (pid 1).
    const wpls = div(q(1n), vsQuote(6))
    const usd: Record<string, Q> = { USDC: q(1n), WPLS: wpls, DEX: mul(wpls, vsQuote(1)) }
    const rewardPrice = '0.002'

    for (const farm of data.farms) {
      const p = pairs.get(farm.pid)!
      const quoteUsd = usd[farm.quoteToken.symbol]
      const tokenUsd = mul(vsQuote(farm.pid), quoteUsd)
      // both sides of the staked part of the pair, valued by the quote side
      const liquidity = mul(mul(mul(p.quote, q(p.staked, p.supply)), q(2n)), quoteUsd)
      const lpPrice = div(mul(mul(tokenUsd, p.token), q(2n)), q(p.supply, pow10(18)))
      // weight × seconds in a year × reward per second × reward price ÷ liquidity × 100
      const apr = div(mul(mul(mul(q(p.alloc, totalAlloc), q(31_536_000n * perSecond, pow10(18))), fromDecimal(rewardPrice)), q(100n)), liquidity)

      const what = `pid ${farm.pid}`
      expect(farm.multiplier, what).toBe(`${Number(p.alloc) / 100}X`)
      expectEqualTo40Digits(farm.poolWeight, q(p.alloc, totalAlloc), `${what} weight`)
      expectEqualTo40Digits(farm.tokenPriceUsd, tokenUsd, `${what} token price`)
      expectEqualTo40Digits(farm.quoteTokenPriceUsd, quoteUsd, `${what} quote price`)
      expectEqualTo40Digits(farm.lpTokenPrice, lpPrice, `${what} LP price`)
      const figures = listedFarmFigures(farm, { chainId: 369, isLive: true, rewardPriceUsd: rewardPrice, regularZoqPerSecond: data.regularZoqPerSecond })
      expectEqualTo40Digits(figures.liquidity?.toString(), liquidity, `${what} liquidity`)
      expect(figures.apr, what).toBe(toNumber(apr))
      expect(figures.apr, what).toBeGreaterThan(0)
    }
  })

  test('user data: pending rewards equal the contract’s view at the same block, and a harvest pays exactly what accrued', async () => {
    const pid = 1
    const before = await client.getBlockNumber()
    const { read, counter } = countingReader(before)
    const users = await fetchFarmUserData({ farms: config, master, account: deployer, read })
    expect(counter.rounds).toBe(1)
    expect(users).toHaveLength(12)
    for (const { pid: p, userData } of users) {
      const farm = config.find((f) => f.pid === p)!
      const [pending, [amount], allowance, balance] = await Promise.all([
        readAt(before, master, masterAbi, 'pendingZoq', [BigInt(p), deployer]) as Promise<bigint>,
        readAt(before, master, masterAbi, 'userInfo', [BigInt(p), deployer]) as Promise<[bigint, bigint]>,
        readAt(before, farm.lpAddress, erc20Abi, 'allowance', [deployer, master]) as Promise<bigint>,
        readAt(before, farm.lpAddress, erc20Abi, 'balanceOf', [deployer]) as Promise<bigint>,
      ])
      expect(userData, `pid ${p}`).toEqual({
        earnings: pending.toString(),
        stakedBalance: amount.toString(),
        allowance: allowance.toString(),
        tokenBalance: balance.toString(),
      })
      expect(userData.stakedBalance).toBe(settings.devnet.farms.find((f) => f.pid === p)!.staked)
      expect(pending > 0n, `pid ${p} pending`).toBe(true)
    }

    // The contract's accrual, written out: the pool's reward since its last
    // update spread over the stake, then the user's share less what was paid.
    const [, alloc, lastRewardTime, accPerShare]: [Address, bigint, bigint, bigint] = await readAt(before, master, masterAbi, 'poolInfo', [BigInt(pid)])
    const totalAlloc: bigint = await readAt(before, master, masterAbi, 'totalAllocPoint')
    const perSecond: bigint = await readAt(before, master, masterAbi, 'zoqPerSecond')
    const staked: bigint = await readAt(before, master, masterAbi, 'totalStaked', [BigInt(pid)])
    const [amount, rewardDebt]: [bigint, bigint] = await readAt(before, master, masterAbi, 'userInfo', [BigInt(pid), deployer])
    const owedAt = (timestamp: bigint) => {
      const acc = accPerShare + ((((timestamp - lastRewardTime) * perSecond * alloc) / totalAlloc) * 10n ** 18n) / staked
      return (amount * acc) / 10n ** 18n - rewardDebt
    }
    const earningsBefore = BigInt(users.find((u) => u.pid === pid)!.userData.earnings)
    const { timestamp: beforeTime } = await client.getBlock({ blockNumber: before })
    expect(owedAt(beforeTime)).toBe(earningsBefore)

    const zoq = tokens.gtoken.address
    const zoqBefore: bigint = await readAt(before, zoq, erc20Abi, 'balanceOf', [deployer])
    const hash = await wallet.writeContract({ address: master, abi: masterAbi, functionName: 'deposit', args: [BigInt(pid), 0n], gas: 1_000_000n, chain })
    const receipt = await client.waitForTransactionReceipt({ hash, pollingInterval: 20 })
    expect(receipt.status).toBe('success')
    expect(receipt.blockNumber).toBe(before + 1n)
    const { timestamp: harvestTime } = await client.getBlock({ blockNumber: receipt.blockNumber })
    expect(harvestTime).toBe(beforeTime + 1n)

    const zoqAfter: bigint = await readAt(receipt.blockNumber, zoq, erc20Abi, 'balanceOf', [deployer])
    const oneBlock = owedAt(harvestTime) - earningsBefore
    expect(oneBlock > 0n).toBe(true)
    expect(zoqAfter - zoqBefore).toBe(earningsBefore + oneBlock)

    const after = await fetchFarmUserData({
      farms: config,
      pids: [pid],
      master,
      account: deployer,
      poolLength: 13,
      read: viemBatchReader(client, receipt.blockNumber),
    })
    expect(after).toEqual([{ pid, userData: { ...users.find((u) => u.pid === pid)!.userData, earnings: '0' } }])
  })

  test('a farm set to no allocation reads as finished ("0X") and the others share its weight', async () => {
    const pid = 12
    const hash = await wallet.writeContract({ address: master, abi: masterAbi, functionName: 'set', args: [BigInt(pid), 0n], gas: 2_000_000n, chain })
    const receipt = await client.waitForTransactionReceipt({ hash, pollingInterval: 20 })
    expect(receipt.status).toBe('success')
    const data = await fetchFarmsPublicData({ farms: config, master, reference, read: viemBatchReader(client, receipt.blockNumber) })
    const totalAlloc: bigint = await readAt(receipt.blockNumber, master, masterAbi, 'totalAllocPoint')
    const finished = data.farms.find((f) => f.pid === pid)!
    expect([finished.multiplier, finished.poolWeight]).toEqual(['0X', '0'])
    expect(listedFarmFigures(finished, { chainId: 369, isLive: false, rewardPriceUsd: '0.002', regularZoqPerSecond: data.regularZoqPerSecond }).apr).toBe(0)
    const plsDex = data.farms.find((f) => f.pid === 1)!
    expectEqualTo40Digits(plsDex.poolWeight, q(4000n, totalAlloc), 'pid 1 weight after pid 12 finished')
  })
})

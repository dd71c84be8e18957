// Figures of a farm-list load against the devnet: the time from asking to
// priced records for all farms (median of 10) and the multicall rounds each
// load takes. Only the round count is checked; the times are printed.
import { expect, test } from 'vitest'
import { listedFarmFigures } from './farmApr'
import { fetchFarmsPublicData, fetchFarmUserData } from './fetchFarms'
import { client, config, countingReader, deployer, ethCalls, master, reference } from './test/devnet'

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)]

test('ten loads of public and user data: one round each, median time printed', async () => {
  const publicMs: number[] = []
  const userMs: number[] = []
  const rounds: number[] = []
  const requests: number[] = []
  for (let i = 0; i < 10; i += 1) {
    const block = await client.getBlockNumber()
    const { read, counter } = countingReader(block)
    const callsBefore = ethCalls.count
    let start = performance.now()
    const data = await fetchFarmsPublicData({ farms: config, master, reference, read })
    for (const farm of data.farms)
      listedFarmFigures(farm, { chainId: 369, isLive: true, rewardPriceUsd: '0.002', regularZoqPerSecond: data.regularZoqPerSecond })
    publicMs.push(performance.now() - start)
    start = performance.now()
    await fetchFarmUserData({ farms: config, master, account: deployer, poolLength: data.poolLength, read })
    userMs.push(performance.now() - start)
    rounds.push(counter.rounds)
    requests.push(ethCalls.count - callsBefore)
  }
  // one batch each for public and user data, each sent as a single eth_call
  expect(rounds).toEqual(Array(10).fill(2))
  expect(requests).toEqual(Array(10).fill(2))
  console.log(
    `farm list, ${config.length} farms: public data with prices, liquidity and APR median ${median(publicMs).toFixed(1)} ms; ` +
      `user data median ${median(userMs).toFixed(1)} ms; eth_call requests per load: 1 public + 1 user`,
  )
})

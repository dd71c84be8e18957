import { ONE_DAY_SECONDS, ONE_WEEK_SECONDS } from '../constants'

const startOfMinute = (seconds: number) => Math.floor(seconds / 60) * 60

/** One day, two days, one week and two weeks before `now` (unix seconds), each at the start of its minute. */
export function getDeltaTimestamps(nowSeconds: number): [number, number, number, number] {
  return [
    startOfMinute(nowSeconds - ONE_DAY_SECONDS),
    startOfMinute(nowSeconds - 2 * ONE_DAY_SECONDS),
    startOfMinute(nowSeconds - ONE_WEEK_SECONDS),
    startOfMinute(nowSeconds - 2 * ONE_WEEK_SECONDS),
  ]
}

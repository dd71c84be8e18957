/** The tokens of an event as the transaction queries select them. */
export const EVENT_TOKENS = `token0 {
      id
      symbol
    }
    token1 {
      id
      symbol
    }`

/** Who started an event and what it moved. */
export const EVENT_AMOUNTS = `origin
    amount0
    amount1
    amountUSD`

/** Staking durations in days, by index; labels alongside. */
export const STAKING_DURATION_DAYS = [1, 7, 30, 365, 1825] as const
export const STAKING_DURATION_LABELS = ['1D', '7D', '30D', '1Y', '5Y'] as const

/** Compounds per day, by index: once a day, every 7, 14 and 30 days. */
export const COMPOUNDING_FREQUENCIES = [1, 0.142857142, 0.071428571, 0.033333333] as const
export const COMPOUNDING_LABELS = ['1D', '7D', '14D', '30D'] as const

export const CalculatorMode = { ROI_BASED_ON_PRINCIPAL: 0, PRINCIPAL_BASED_ON_ROI: 1 } as const
export type CalculatorMode = (typeof CalculatorMode)[keyof typeof CalculatorMode]

export const EditingCurrency = { TOKEN: 0, USD: 1 } as const
export type EditingCurrency = (typeof EditingCurrency)[keyof typeof EditingCurrency]

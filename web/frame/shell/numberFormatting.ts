import Decimal from 'decimal.js-light'

/** Plain notation up to exponent 1000 and 80 digits kept, for every amount the site prints. */
export function configureNumberFormatting() {
  Decimal.config({ toExpPos: 1000, toExpNeg: -1000, precision: 80 })
}

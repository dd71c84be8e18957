/** Fixed texts of encoding failures; the swap view shows them as the swap error. */
export const UNSUPPORTED_TRADE = 'Unsupported trade to encode'
export const UNSUPPORTED_ROUTE_TO_ENCODE = 'Unsupported route to encode'
export const UNSUPPORTED_ROUTE = 'Unsupported route'
export const PATH_ERROR = 'PATH'

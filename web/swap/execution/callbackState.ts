export enum SwapCallbackState {
  INVALID = 0,
  LOADING = 1,
  VALID = 2,
}

export interface SwapCallbackStatus {
  state: SwapCallbackState
  error?: string
}

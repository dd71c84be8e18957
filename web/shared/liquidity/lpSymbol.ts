/** "A-B LP", with the wrapped native token shown as the native currency. */
export function getLPSymbol(symbolA: string, symbolB: string, names: { nativeSymbol: string; wrappedNativeSymbol: string }): string {
  const shown = (symbol: string) => (symbol === names.wrappedNativeSymbol ? names.nativeSymbol : symbol)
  return `${shown(symbolA)}-${shown(symbolB)} LP`
}

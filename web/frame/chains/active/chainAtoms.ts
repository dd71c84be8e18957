import { atom, useAtom } from 'jotai'

/** The chain chosen during this page load (0: none); not persisted. */
export const sessionChainIdAtom = atom(0)
/** The chain the address bar named on first load: -1 before it is read, 0 when it named none. */
export const queryChainIdAtom = atom(-1)

export const useSessionChainId = () => useAtom(sessionChainIdAtom)

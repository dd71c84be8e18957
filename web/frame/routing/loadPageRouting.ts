/** The page's route finding code (pageRouting.ts), fetched once; every trade and pool hook awaits it. */
export const loadPageRouting = () => import('./pageRouting')

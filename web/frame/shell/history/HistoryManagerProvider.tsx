import { useRouter } from 'next/router'
import { createContext, useContext, useEffect, useState, type ReactNode } from 'react'
import { appendVisit, dropOnBack } from './historyList'

interface HistoryManager {
  history: string[]
  canGoBack: boolean
}

const HistoryManagerContext = createContext<HistoryManager>({ history: [], canGoBack: false })

export function HistoryManagerProvider({ children }: { children: ReactNode }) {
  const router = useRouter()
  const [history, setHistory] = useState<string[]>(() => [router.asPath])
  useEffect(() => {
    const onChange = (url: string, { shallow }: { shallow: boolean }) => {
      if (!shallow) setHistory((h) => appendVisit(h, url))
    }
    router.events.on('routeChangeComplete', onChange)
    router.beforePopState(() => {
      setHistory(dropOnBack)
      return true
    })
    return () => router.events.off('routeChangeComplete', onChange)
  }, [router])
  return <HistoryManagerContext.Provider value={{ history, canGoBack: history.length > 1 }}>{children}</HistoryManagerContext.Provider>
}

export const useHistoryManager = () => useContext(HistoryManagerContext)

import type { ListsState } from './listsSlice'

// The token-list state lives in IndexedDB: database "lists", store "listv4", key "lists".
let instance: LocalForage | undefined | null

async function store(): Promise<LocalForage | null> {
  if (instance !== undefined) return instance
  if (typeof window === 'undefined' || typeof indexedDB === 'undefined') return (instance = null)
  const localforage = (await import('localforage')).default
  instance = localforage.createInstance({ name: 'lists', storeName: 'listv4', driver: localforage.INDEXEDDB })
  return instance
}

export async function loadStoredLists(): Promise<ListsState | null> {
  try {
    const s = await store()
    return s ? ((await s.getItem<ListsState>('lists')) ?? null) : null
  } catch (error) {
    console.error('Failed to read the stored token lists', error)
    return null
  }
}

export async function saveLists(state: ListsState): Promise<void> {
  try {
    const s = await store()
    await s?.setItem('lists', state)
  } catch (error) {
    console.error('Failed to store the token lists', error)
  }
}

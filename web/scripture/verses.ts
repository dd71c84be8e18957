export interface ScriptureBook {
  abbrev: string
  chapters: string[][]
  name: string
}

export interface VerseRecord {
  book: string
  chapter: number
  verse: number
  text: string
}

/** Every verse in canonical order, numbered from 1. */
export function flattenVerses(books: ScriptureBook[]): VerseRecord[] {
  const verses: VerseRecord[] = []
  for (const book of books) {
    book.chapters.forEach((chapter, c) => {
      chapter.forEach((text, v) => verses.push({ book: book.name, chapter: c + 1, verse: v + 1, text }))
    })
  }
  return verses
}

/** A uniform index in [0, count): `random` is in [0, 1), so the product's integer part is below count. */
export function pickVerseIndex(random: number, count: number): number {
  return Math.min(Math.floor(random * count), count - 1)
}

export function verseReference(v: VerseRecord): string {
  return `— ${v.book} ${v.chapter}:${v.verse}`
}

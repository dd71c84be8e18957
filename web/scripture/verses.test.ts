import { describe, expect, test } from 'vitest'
import { flattenVerses, pickVerseIndex, verseReference } from './verses'

const books = [
  { abbrev: 'gn', name: 'Genesis', chapters: [['In the beginning.', 'And the earth {was} void.'], ['Thus.']] },
  { abbrev: 're', name: 'Revelation', chapters: [['Amen.']] },
]

describe('verse list', () => {
  test('walks books, chapters and verses in order, numbering from 1', () => {
    const verses = flattenVerses(books)
    expect(verses.map((v) => [v.book, v.chapter, v.verse])).toEqual([
      ['Genesis', 1, 1],
      ['Genesis', 1, 2],
      ['Genesis', 2, 1],
      ['Revelation', 1, 1],
    ])
    expect(verses[1].text).toBe('And the earth {was} void.')
    expect(verseReference(verses[0])).toBe('— Genesis 1:1')
    expect(verseReference(verses[3])).toBe('— Revelation 1:1')
  })

  test.each([
    [0, 4, 0],
    [0.2499, 4, 0],
    [0.25, 4, 1],
    [0.9999999999999999, 4, 3],
    [0.9999999999999999, 31102, 31101],
  ])('random %d over %i verses picks %i', (random, count, index) => {
    expect(pickVerseIndex(random, count)).toBe(index)
  })
})

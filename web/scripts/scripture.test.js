import { describe, expect, test } from 'vitest'
import { execFileSync } from 'child_process'
import { existsSync, mkdtempSync, readFileSync } from 'fs'
import { tmpdir } from 'os'
import path from 'path'
import { BOOKS, convertListing } from './scripture'

const tail = BOOKS.slice(1)
  .map(([prefix]) => `${prefix}1:1 x`)
  .join('\n')

describe('scripture listing conversion', () => {
  test('builds books, chapters and verses with full names', () => {
    const books = convertListing(`Ge1:1 In the beginning.\nGe1:2 And the earth {was} without form.\nGe2:1 Thus.\n${tail}\n`)
    expect(books).toHaveLength(66)
    expect(books[0]).toEqual({ abbrev: 'gn', chapters: [['In the beginning.', 'And the earth {was} without form.'], ['Thus.']], name: 'Genesis' })
    expect(books[21].name).toBe('Song of Solomon')
    expect(books[65]).toEqual({ abbrev: 're', chapters: [['x']], name: 'Revelation' })
  })

  test('a wrapped verse is joined to its line', () => {
    const books = convertListing(`Ge1:1 In the\n   beginning.\n${tail}`)
    expect(books[0].chapters[0][0]).toBe('In the beginning.')
  })

  test.each([
    ['a skipped verse', `Ge1:1 a\nGe1:3 c\n${tail}`, /out of order/],
    ['a book out of order', `Exo1:1 a\nGe1:1 b`, /out of order/],
    ['a missing book', 'Ge1:1 a\nExo1:1 b', /expected 66 books/],
    ['an unknown book before any verse', 'Xyz1:1 a', /not a verse/],
  ])('refuses %s', (_name, listing, error) => {
    expect(() => convertListing(listing)).toThrow(error)
  })

  // the build's file when there is one, else made here the same way: never skipped
  const built = path.join(__dirname, '..', 'generated', 'kjv.json')
  const textFile = () => {
    if (existsSync(built)) return built
    const made = path.join(mkdtempSync(path.join(tmpdir(), 'kjv-')), 'kjv.json')
    execFileSync('node', [path.join(__dirname, 'scripture.js'), made])
    return made
  }
  test('the generated text runs from Genesis 1:1 to Revelation 22:21', () => {
    const books = JSON.parse(readFileSync(textFile(), 'utf8'))
    expect(books.map((b) => b.name)).toEqual(BOOKS.map(([, , name]) => name))
    const verses = books.flatMap((b) => b.chapters.flat())
    const chapters = books.reduce((n, b) => n + b.chapters.length, 0)
    console.log(`scripture data: ${books.length} books, ${chapters} chapters, ${verses.length} verses`)
    expect(chapters).toBe(1189)
    expect(verses.length).toBeGreaterThan(31000)
    expect(verses.every((v) => v.length > 0)).toBe(true)
    expect(books[0].chapters[0][0]).toBe('In the beginning God created the heaven and the earth.')
    expect(books[65].chapters[21]).toHaveLength(21)
  })
})

#!/usr/bin/env node
// Converts the King James Version listing printed by Debian's bible-kjv
// (`bible -f Gen1:1-Rev22:21`, one "Ref Chapter:Verse text" line per verse)
// into the reader's data: 66 books of { abbrev, chapters, name }.
// Usage: node scripts/scripture.js <out.json>   (reads the listing from the bible command)
const fs = require('fs')
const { execFileSync } = require('child_process')

// [listing prefix, abbrev, name] in canonical order.
const BOOKS = [
  ['Ge', 'gn', 'Genesis'],
  ['Exo', 'ex', 'Exodus'],
  ['Lev', 'lv', 'Leviticus'],
  ['Num', 'nm', 'Numbers'],
  ['Deu', 'dt', 'Deuteronomy'],
  ['Josh', 'js', 'Joshua'],
  ['Jdgs', 'jud', 'Judges'],
  ['Ruth', 'rt', 'Ruth'],
  ['1Sm', '1sm', '1 Samuel'],
  ['2Sm', '2sm', '2 Samuel'],
  ['1Ki', '1kgs', '1 Kings'],
  ['2Ki', '2kgs', '2 Kings'],
  ['1Chr', '1ch', '1 Chronicles'],
  ['2Chr', '2ch', '2 Chronicles'],
  ['Ezra', 'ezr', 'Ezra'],
  ['Neh', 'ne', 'Nehemiah'],
  ['Est', 'et', 'Esther'],
  ['Job', 'job', 'Job'],
  ['Psa', 'ps', 'Psalms'],
  ['Prv', 'prv', 'Proverbs'],
  ['Eccl', 'ec', 'Ecclesiastes'],
  ['SSol', 'so', 'Song of Solomon'],
  ['Isa', 'is', 'Isaiah'],
  ['Jer', 'jr', 'Jeremiah'],
  ['Lam', 'lm', 'Lamentations'],
  ['Eze', 'ez', 'Ezekiel'],
  ['Dan', 'dn', 'Daniel'],
  ['Hos', 'ho', 'Hosea'],
  ['Joel', 'jl', 'Joel'],
  ['Amos', 'am', 'Amos'],
  ['Obad', 'ob', 'Obadiah'],
  ['Jonah', 'jn', 'Jonah'],
  ['Mic', 'mi', 'Micah'],
  ['Nahum', 'na', 'Nahum'],
  ['Hab', 'hk', 'Habakkuk'],
  ['Zep', 'zp', 'Zephaniah'],
  ['Hag', 'hg', 'Haggai'],
  ['Zec', 'zc', 'Zechariah'],
  ['Mal', 'ml', 'Malachi'],
  ['Mat', 'mt', 'Matthew'],
  ['Mark', 'mk', 'Mark'],
  ['Luke', 'lk', 'Luke'],
  ['John', 'jo', 'John'],
  ['Acts', 'act', 'Acts'],
  ['Rom', 'rm', 'Romans'],
  ['1Cor', '1co', '1 Corinthians'],
  ['2Cor', '2co', '2 Corinthians'],
  ['Gal', 'gl', 'Galatians'],
  ['Eph', 'eph', 'Ephesians'],
  ['Phi', 'ph', 'Philippians'],
  ['Col', 'cl', 'Colossians'],
  ['1Th', '1ts', '1 Thessalonians'],
  ['2Th', '2ts', '2 Thessalonians'],
  ['1Tim', '1tm', '1 Timothy'],
  ['2Tim', '2tm', '2 Timothy'],
  ['Titus', 'tt', 'Titus'],
  ['Phmn', 'phm', 'Philemon'],
  ['Heb', 'hb', 'Hebrews'],
  ['Jas', 'jm', 'James'],
  ['1Pet', '1pe', '1 Peter'],
  ['2Pet', '2pe', '2 Peter'],
  ['1Jn', '1jo', '1 John'],
  ['2Jn', '2jo', '2 John'],
  ['3Jn', '3jo', '3 John'],
  ['Jude', 'jd', 'Jude'],
  ['Rev', 're', 'Revelation'],
]

const VERSE_LINE = /^([1-3]?[A-Za-z]+)(\d+):(\d+) (.*)$/

/** Parses the listing; throws on anything out of order so a bad listing never ships. */
function convertListing(text) {
  const byPrefix = new Map(BOOKS.map(([prefix, abbrev, name], index) => [prefix, { index, abbrev, name }]))
  const books = []
  let last = null
  const lines = text.split('\n')
  for (let n = 0; n < lines.length; n++) {
    const line = lines[n].replace(/\s+$/, '')
    if (line === '') continue
    const m = VERSE_LINE.exec(line)
    if (!m || !byPrefix.has(m[1])) {
      // A wrapped verse continues on the next line.
      if (!last || /^\S+\d+:\d+ /.test(line)) throw new Error(`line ${n + 1}: not a verse: ${line.slice(0, 40)}`)
      last.push(`${last.pop()} ${line.trim()}`)
      continue
    }
    const book = byPrefix.get(m[1])
    const chapter = Number(m[2])
    const verse = Number(m[3])
    if (book.index !== books.length - 1) {
      if (book.index !== books.length) throw new Error(`line ${n + 1}: book ${m[1]} out of order`)
      books.push({ abbrev: book.abbrev, chapters: [], name: book.name })
    }
    const chapters = books[books.length - 1].chapters
    if (chapter === chapters.length + 1 && verse === 1) chapters.push([])
    const current = chapters[chapters.length - 1]
    if (chapter !== chapters.length || verse !== current.length + 1) {
      throw new Error(`line ${n + 1}: ${m[1]}${chapter}:${verse} out of order`)
    }
    current.push(m[4].trim())
    last = current
  }
  if (books.length !== BOOKS.length) throw new Error(`expected ${BOOKS.length} books, found ${books.length}`)
  return books
}

function readListing() {
  return execFileSync('bible', ['-f', 'Gen1:1-Rev22:21'], { input: '', maxBuffer: 64 << 20, env: { ...process.env, COLUMNS: '100000' } }).toString('utf8')
}

module.exports = { BOOKS, convertListing }

if (require.main === module) {
  const out = process.argv[2]
  if (!out) throw new Error('usage: scripture.js <out.json>')
  const books = convertListing(readListing())
  const verses = books.reduce((n, b) => n + b.chapters.reduce((m, c) => m + c.length, 0), 0)
  fs.writeFileSync(out, JSON.stringify(books))
  console.log(`scripture: ${books.length} books, ${verses} verses -> ${out}`)
}

import { useEffect, useRef, useState } from 'react'
import styled from 'styled-components'
import { flattenVerses, pickVerseIndex, verseReference, type ScriptureBook, type VerseRecord } from './verses'

const Outer = styled.div`
  margin-top: 26px;
  display: flex;
  justify-content: center;
  text-align: center;
  position: relative;
  z-index: 9999;
  pointer-events: auto;
`

const Column = styled.div`
  max-width: 700px;
  padding: 20px;
`

const Heading = styled.h1`
  font-size: 2rem;
  font-weight: bold;
  color: #fff;
`

const ReadButton = styled.button`
  margin-top: 26px;
  padding: 10px 20px;
  border-radius: 6px;
  border: none;
  background: #444;
  color: #fff;
  font-size: 1rem;
  cursor: pointer;
`

const Verse = styled.div`
  margin-top: 36px;
  color: #fff;
  font-size: 1.2rem;
  line-height: 1.5;
`

// The text (about 4 MB) is its own chunk, fetched when this page opens, so
// no other page carries it.
const loadVerses = () => import('../generated/kjv.json').then((m) => flattenVerses(m.default as unknown as ScriptureBook[]))

export function WordPage() {
  const verses = useRef<Promise<VerseRecord[]>>()
  const [selected, setSelected] = useState<VerseRecord>()
  useEffect(() => {
    verses.current = loadVerses()
  }, [])
  const readWords = async () => {
    verses.current ??= loadVerses()
    const list = await verses.current
    setSelected(list[pickVerseIndex(Math.random(), list.length)])
  }
  return (
    <Outer>
      <Column>
        <Heading>WORD</Heading>
        <ReadButton type="button" onClick={readWords}>
          Read Words
        </ReadButton>
        {selected && (
          <Verse data-testid="verse">
            <p>&quot;{selected.text}&quot;</p>
            <p style={{ marginTop: 12, fontWeight: 'bold' }}>{verseReference(selected)}</p>
          </Verse>
        )}
      </Column>
    </Outer>
  )
}

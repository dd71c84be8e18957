import { useEffect, useState } from 'react'
import styled from 'styled-components'

const Counters = styled.div`
  display: grid;
  grid-template-columns: 1fr 1fr;
  gap: 8px;
`
const CounterBox = styled.div`
  display: flex;
  flex-direction: column;
  align-items: center;
  gap: 4px;
  padding: 8px;
  border-radius: 16px;
  background: rgba(0, 0, 0, 0.2);
  input {
    width: 100%;
    text-align: center;
    font-size: 18px;
    background: transparent;
    color: inherit;
    border: 0;
  }
`

/** One bound of the range: keeps its own text while focused and commits it on blur. */
function StepCounter({
  id,
  title,
  value,
  caption,
  locked,
  onUserInput,
  increment,
  decrement,
}: {
  id: string
  title: string
  value: string
  caption: string
  locked: boolean
  onUserInput: (text: string) => void
  increment: () => string | undefined
  decrement: () => string | undefined
}) {
  const [local, setLocal] = useState(value)
  const [focused, setFocused] = useState(false)
  useEffect(() => {
    if (!focused) setLocal(value)
  }, [value, focused])
  const step = (next: string | undefined) => {
    if (next === undefined) return
    setLocal(next)
    onUserInput(next)
  }
  return (
    <CounterBox id={id}>
      <div>{title}</div>
      <div style={{ display: 'flex', alignItems: 'center', gap: 4 }}>
        <button type="button" className="step-down" aria-label={`Decrease ${title}`} disabled={locked} onClick={() => step(decrement())}>
          −
        </button>
        <input
          className="range-input"
          inputMode="decimal"
          value={local}
          onFocus={() => setFocused(true)}
          onChange={(e) => setLocal(e.target.value.replace(/,/g, '.'))}
          onBlur={() => {
            setFocused(false)
            onUserInput(local)
          }}
        />
        <button type="button" className="step-up" aria-label={`Increase ${title}`} disabled={locked} onClick={() => step(increment())}>
          +
        </button>
      </div>
      <div className="counter-caption">{caption}</div>
    </CounterBox>
  )
}

/** The two bounds of the price range, "Min Price" and "Max Price", in quote-per-base terms. */
export function RangeSelector(props: {
  minText: string
  maxText: string
  minLocked: boolean
  maxLocked: boolean
  caption: string
  onLeftRangeInput: (text: string) => void
  onRightRangeInput: (text: string) => void
  incrementMin: () => string | undefined
  decrementMin: () => string | undefined
  incrementMax: () => string | undefined
  decrementMax: () => string | undefined
}) {
  return (
    <Counters>
      <StepCounter
        id="range-min"
        title="Min Price"
        value={props.minText}
        caption={props.caption}
        locked={props.minLocked}
        onUserInput={props.onLeftRangeInput}
        increment={props.incrementMin}
        decrement={props.decrementMin}
      />
      <StepCounter
        id="range-max"
        title="Max Price"
        value={props.maxText}
        caption={props.caption}
        locked={props.maxLocked}
        onUserInput={props.onRightRangeInput}
        increment={props.incrementMax}
        decrement={props.decrementMax}
      />
    </Counters>
  )
}

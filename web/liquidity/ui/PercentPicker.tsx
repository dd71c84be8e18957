/** A 0–100 slider (rounded up to whole percents) with the 25 / 50 / 75 / Max shortcuts. */
export function PercentPicker({ percent, onChange }: { percent: number; onChange: (percent: number) => void }) {
  return (
    <>
      <input
        type="range"
        min={0}
        max={100}
        value={percent}
        aria-label="Percent to remove"
        onChange={(e) => onChange(Math.min(100, Math.max(0, Math.ceil(Number(e.target.value) || 0))))}
      />
      <div style={{ display: 'flex', gap: 8 }}>
        {[25, 50, 75, 100].map((p) => (
          <button key={p} type="button" onClick={() => onChange(p)}>
            {p === 100 ? 'Max' : `${p}%`}
          </button>
        ))}
      </div>
    </>
  )
}

/** The two steps of the approval flow: a check mark once a step is done. */
export function ProgressCircles({ steps, disabled = false }: { steps: boolean[]; disabled?: boolean }) {
  return (
    <div className="progress-circles" style={{ display: 'flex', alignItems: 'center', justifyContent: 'center', gap: 8, opacity: disabled ? 0.5 : 1 }}>
      {steps.map((done, i) => (
        <span key={i} style={{ display: 'flex', alignItems: 'center', gap: 8 }}>
          <span
            className={done ? 'progress-step-done' : 'progress-step'}
            style={{
              width: 24,
              height: 24,
              borderRadius: '50%',
              display: 'inline-flex',
              alignItems: 'center',
              justifyContent: 'center',
              border: '1px solid #31d0aa',
              background: done ? '#31d0aa' : 'transparent',
            }}
          >
            {done ? '✓' : i + 1}
          </span>
          <span style={{ width: 40, height: 2, background: 'rgba(255,255,255,0.3)' }} />
        </span>
      ))}
      <span
        className="progress-step"
        style={{
          width: 24,
          height: 24,
          borderRadius: '50%',
          display: 'inline-flex',
          alignItems: 'center',
          justifyContent: 'center',
          border: '1px solid #31d0aa',
        }}
      >
        {steps.length + 1}
      </span>
    </div>
  )
}

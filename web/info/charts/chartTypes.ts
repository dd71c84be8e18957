export interface ChartPoint {
  /** Unix seconds. */
  time: number
  value: number
}

/** What a chart reports while the pointer rests on a point; both undefined once it leaves. */
export interface HoverHandlers {
  setHoverValue: (value: number | undefined) => void
  setHoverDate: (time: number | undefined) => void
}

/** recharts pointer handlers that report the hovered point and clear it when the pointer leaves. */
export function rechartsHover({ setHoverValue, setHoverDate }: HoverHandlers) {
  return {
    onMouseMove: (state: { activePayload?: { payload?: unknown }[] } | undefined) => {
      const point = state?.activePayload?.[0]?.payload as ChartPoint | undefined
      if (point) {
        setHoverValue(point.value)
        setHoverDate(point.time)
      }
    },
    onMouseLeave: () => {
      setHoverValue(undefined)
      setHoverDate(undefined)
    },
  }
}

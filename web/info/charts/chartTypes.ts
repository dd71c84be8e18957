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

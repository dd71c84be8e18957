import { useState } from 'react'
import type { HoverHandlers } from './chartTypes'

/** The hovered value and date of a chart card, cleared when its tab changes. */
export function useChartHover() {
  const [hoverValue, setHoverValue] = useState<number>()
  const [hoverDate, setHoverDate] = useState<number>()
  const handlers: HoverHandlers = { setHoverValue, setHoverDate }
  const reset = () => {
    setHoverValue(undefined)
    setHoverDate(undefined)
  }
  return { hoverValue, hoverDate, handlers, reset }
}

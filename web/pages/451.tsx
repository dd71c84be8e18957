import { CenteredColumn, Line } from '../frame/errors/NotFound'

function NotSupport() {
  return (
    <CenteredColumn>
      <Line>Unavailable for legal reasons</Line>
    </CenteredColumn>
  )
}

// Rendered alone inside the providers: no menu, toasts or scroll-to-top button.
NotSupport.pure = true

export default NotSupport

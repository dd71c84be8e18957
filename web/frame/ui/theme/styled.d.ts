import 'styled-components'
import type { VelkorTheme } from './themes'

declare module 'styled-components' {
  // eslint-disable-next-line @typescript-eslint/no-empty-interface
  export interface DefaultTheme extends VelkorTheme {}
}

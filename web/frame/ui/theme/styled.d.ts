import 'styled-components'
import type { VelkorTheme } from './themes'

declare module 'styled-components' {
  export interface DefaultTheme extends VelkorTheme {}
}

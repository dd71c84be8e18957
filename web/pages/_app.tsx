import '../styles/globals.css'
import { VelkorApp } from '../frame/shell/App'

export default VelkorApp

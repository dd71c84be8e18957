import { Home } from '../../../info/overview/Home'

export default Home

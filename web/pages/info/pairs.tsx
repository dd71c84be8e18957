import { PairsRoute } from '../../info/routes'

export default PairsRoute

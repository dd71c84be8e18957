import { TokensRoute } from '../../info/routes'

export default TokensRoute

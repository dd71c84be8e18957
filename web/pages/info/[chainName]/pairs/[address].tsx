import { PairSegmentRoute } from '../../../../info/routes'

export default PairSegmentRoute

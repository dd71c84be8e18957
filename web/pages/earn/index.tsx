import { FarmsPage } from '../../earn/view/FarmsPage'

export default FarmsPage

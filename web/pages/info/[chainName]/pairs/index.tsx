import { PairsPage } from '../../../../info/overview/ListPages'

export default PairsPage

import { TokensPage } from '../../../../info/overview/ListPages'

export default TokensPage

import { WordPage } from '../frame/scripture/WordPage'

export default WordPage

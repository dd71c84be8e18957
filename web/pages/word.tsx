import { WordPage } from '../scripture/WordPage'

export default WordPage

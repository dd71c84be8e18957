import { VelkorStatsDemo } from '../info/topstats/VelkorStatsDemo'

export default VelkorStatsDemo

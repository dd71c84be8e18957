import '../styles/globals.css'
import Router from 'next/router'
import { VelkorApp } from '../frame/shell/App'
import { holdRoutePrefetch } from '../frame/shell/routePrefetch'

// Runs when the router is made, before the first render: every link's prefetch is then held.
if (typeof window !== 'undefined') Router.ready(() => Router.router && holdRoutePrefetch(Router.router, window))

export default VelkorApp

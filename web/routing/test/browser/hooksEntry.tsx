// A page that uses the trade hooks as the swap view does: worker 1 through
// startQuoteWorkers, candidate pools from the chain, and the V1 quote.
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { createRoot } from 'react-dom/client'
import deployment from 'velkor-deployment'
import { CurrencyAmount, ERC20Token, TradeType } from '../../../exchange'
import { useBestAMMTrade } from '../../../frame/routing/useBestAMMTrade'
import { useV1Quote } from '../../../frame/routing/useV1Quote'
import { configureRouting, type RoutingDeploymentJson } from '../../config/settings'
import { startQuoteWorkers } from '../../worker/startQuoteWorkers'

configureRouting(deployment as RoutingDeploymentJson)
startQuoteWorkers()

const tokens = (deployment as { tokens: Record<string, { address: string; decimals: number; symbol: string; name: string }> }).tokens
const token = (key: string) => new ERC20Token(369, tokens[key].address, tokens[key].decimals, tokens[key].symbol, tokens[key].name)
const wpls = token('wpls')
const usdc = token('usdc')
const btc = token('btc')

type State = Record<string, unknown>
const w = window as unknown as { hookState: State; hookHistory: State[]; v1State: State; setAmount: (raw: string) => void }
w.hookHistory = []

function Probe({ raw }: { raw: string }) {
  const amount = CurrencyAmount.fromRawAmount(wpls, raw)
  const result = useBestAMMTrade({ amount, currency: usdc, baseCurrency: wpls, tradeType: TradeType.EXACT_INPUT, autoRevalidate: false })
  const v1 = useV1Quote({ amount, outputCurrency: btc, chainId: 369 })
  w.hookState = {
    input: result.trade?.inputAmount.quotient.toString(),
    output: result.trade?.outputAmount.quotient.toString(),
    routes: result.trade?.routes.length,
    isLoading: result.isLoading,
    isStale: result.isStale,
    error: result.error?.message ?? null,
    routePercents: result.trade?.routes.map((r) => r.percent),
  }
  // every render, so the test can see what was on screen between two trades
  w.hookHistory.push(w.hookState)
  w.v1State = { output: v1.quote?.outputAmount.quotient.toString(), isLoading: v1.isLoading }
  return null
}

const client = new QueryClient()
const root = createRoot(document.getElementById('root')!)
w.setAmount = (raw: string) =>
  root.render(
    <QueryClientProvider client={client}>
      <Probe raw={raw} />
    </QueryClientProvider>,
  )

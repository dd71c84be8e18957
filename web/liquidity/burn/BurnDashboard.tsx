import { BrowserProvider, Contract, type Eip1193Provider } from 'ethers'
import { useCallback, useEffect, useRef, useState } from 'react'
import { deployment } from '../../frame/config/deployment'
import { BURN_CONTRACTS } from '../../frame/chains/contracts'
import { useToast } from '../../frame/ui/toast/ToastsProvider'
import { useConnectModal } from '../../frame/wallet/ConnectModal'
import { useActiveWalletState } from '../../frame/wallet/useActiveWalletState'
import { Button, Card, Row } from '../ui/LiquidityCard'
import { BURNER_ABI, loadPairRows, tryFetchingWithBackoff } from './burnActions'
import { keptRows, pageIndexes, rowKey, rowWorth, selectedWorth, splitRowKey, type BurnRow } from './burnModel'

// The page reads through its own public endpoints: the chain's, then a second one when the deployment names it.
const RPC_URLS = [deployment.chain.rpcHttp, deployment.services.burnSecondRpcHttp ?? deployment.chain.rpcHttp]

function injectedWallet(): Eip1193Provider | undefined {
  return typeof window === 'undefined' ? undefined : (window as unknown as { ethereum?: Eip1193Provider }).ethereum
}

export function BurnDashboard() {
  const { account, chainId } = useActiveWalletState()
  const { toastError, toastSuccess } = useToast()
  const { open: openConnect } = useConnectModal('Connect')
  const [program, setProgram] = useState(0)
  const [page, setPage] = useState(1)
  const [reverse, setReverse] = useState(false)
  const [search, setSearch] = useState('')
  const [rows, setRows] = useState<BurnRow[]>([])
  const [loading, setLoading] = useState(false)
  const [selection, setSelection] = useState<string[]>([])
  const run = useRef(0)
  const chosen = BURN_CONTRACTS[program]

  const load = useCallback(async () => {
    if (!chosen) return
    const id = ++run.current
    setLoading(true)
    try {
      const provider = (await tryFetchingWithBackoff(RPC_URLS[0])) ?? (await tryFetchingWithBackoff(RPC_URLS[1]))
      if (!provider) return
      const all = await loadPairRows(provider, chosen.factory, chosen.address, (n) => pageIndexes(page, n, reverse), deployment.services.dexScreenerApi)
      provider.destroy()
      if (id === run.current) setRows(keptRows(all, search))
    } catch (error) {
      console.error(error)
    } finally {
      if (id === run.current) setLoading(false)
    }
  }, [chosen, page, reverse, search])

  useEffect(() => {
    void load()
  }, [load])

  const burnLp = async (token0: string, token1: string) => {
    const injected = injectedWallet()
    if (!chainId || !injected || !chosen) {
      toastError('Wallet required', 'Please connect your wallet first.')
      return
    }
    try {
      const signer = await new BrowserProvider(injected).getSigner()
      const burner = new Contract(chosen.address, BURNER_ABI, signer)
      const tx = await burner.convertLps([token0], [token1])
      await tx.wait()
      toastSuccess('Success', 'LP burned successfully.')
      void load()
    } catch (error) {
      console.error(error)
      toastError('Error', 'Burn failed')
    }
  }

  const burnSelected = () => {
    for (const key of selection) {
      const tokens = splitRowKey(key)
      if (tokens) void burnLp(tokens[0], tokens[1])
    }
    setSelection([])
  }

  const toggle = (key: string) => setSelection((list) => (list.includes(key) ? list.filter((k) => k !== key) : [...list, key]))

  if (BURN_CONTRACTS.length === 0) {
    return (
      <Card>
        <h2>Buy &amp; Burn Dashboard</h2>
        <p>No burn programs on this deployment.</p>
      </Card>
    )
  }

  return (
    <Card style={{ maxWidth: 960 }} data-testid="burn-dashboard">
      <h2>Buy &amp; Burn Dashboard</h2>
      <Row>
        <Row>
          {BURN_CONTRACTS.map((entry, i) => (
            <Button
              key={entry.address}
              type="button"
              aria-pressed={i === program}
              onClick={() => {
                setProgram(i)
                setPage(1)
                setSelection([])
              }}
            >
              {entry.label}
            </Button>
          ))}
        </Row>
        <input placeholder="Search pairs..." value={search} onChange={(e) => setSearch(e.target.value)} />
        {account ? (
          <span>
            Connected: <strong>{account}</strong>
          </span>
        ) : (
          <Button type="button" onClick={openConnect}>
            Connect Wallet
          </Button>
        )}
      </Row>
      {loading ? (
        <p>Loading LP data...</p>
      ) : (
        <>
          <Row>
            <Button type="button" onClick={() => setSelection(rows.map(rowKey))}>
              Select All
            </Button>
            <Button type="button" disabled={selection.length === 0} style={selection.length ? { background: '#ed4b9e' } : undefined} onClick={burnSelected}>
              {`Burn Selected (${selection.length})`}
            </Button>
          </Row>
          {selection.length > 0 && <p>{`Total Worth of Selected Pairs: $${selectedWorth(rows, selection).toFixed(2)}`}</p>}
          <table style={{ width: '100%' }}>
            <thead>
              <tr>
                {['Select', 'Pair', 'Balance', 'Price USD', 'Worth (USD)', '24h Change'].map((h) => (
                  <th key={h}>{h}</th>
                ))}
              </tr>
            </thead>
            <tbody>
              {rows.length === 0 ? (
                <tr>
                  <td colSpan={6}>No LP pairs found</td>
                </tr>
              ) : (
                rows.map((row) => {
                  const key = rowKey(row)
                  const change = row.change24h ?? 0
                  return (
                    <tr key={key} data-testid="burn-row" style={selection.includes(key) ? { background: 'rgba(31,199,212,0.15)' } : undefined}>
                      <td>
                        <input
                          type="checkbox"
                          aria-label={`Select ${row.token0Symbol}/${row.token1Symbol}`}
                          checked={selection.includes(key)}
                          onChange={() => toggle(key)}
                        />
                      </td>
                      <td>{`${row.token0Symbol}/${row.token1Symbol}`}</td>
                      <td data-testid="burn-balance">{Number(row.balance).toFixed(4)}</td>
                      <td>{row.priceUSD !== undefined ? `$${row.priceUSD.toFixed(4)}` : '$N/A'}</td>
                      <td>{`$${rowWorth(row).toFixed(2)}`}</td>
                      <td style={{ color: change > 0 ? '#31d0aa' : '#ed4b9e' }}>{`${change.toFixed(2)}%`}</td>
                    </tr>
                  )
                })
              )}
            </tbody>
          </table>
        </>
      )}
      <Row>
        <Button type="button" disabled={page === 1} onClick={() => setPage((p) => Math.max(1, p - 1))}>
          Previous
        </Button>
        <span>{`Page ${page}`}</span>
        <Button type="button" onClick={() => setPage((p) => p + 1)}>
          Next
        </Button>
        <Button type="button" onClick={() => setReverse((r) => !r)}>
          {`${reverse ? 'Normal' : 'Reverse'} Order`}
        </Button>
      </Row>
    </Card>
  )
}

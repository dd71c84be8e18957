import { useEffect, useState } from 'react'
import { CUSTOM_RPC_STORAGE_KEY, PUBLIC_RPC_NODES } from '../chains/rpc'
import { ChainId } from '../chains/chainId'
import { deployment } from '../config/deployment'
import { checkEndpoint, ENDPOINT_TEXTS, isHttpUrl, type EndpointKind } from './endpointCheck'
import { CUSTOM_SUBGRAPH_KEY } from './storageKeys'
import { Button, Help, Input, Label, Message } from './ui'

const SUBGRAPH_PLACEHOLDER = 'https://api.thegraph.com/subgraphs/name/<owner>/<subgraph>'

function readStored(key: string, failureText: string): string | undefined {
  try {
    const raw = window.localStorage.getItem(key)
    return raw && isHttpUrl(raw) ? raw : undefined
  } catch (error) {
    console.error(failureText, error)
    return undefined
  }
}

function EndpointBlock({
  kind,
  storageKey,
  title,
  defaultValue,
  saveLabel,
  idPrefix,
  failureText,
}: {
  kind: EndpointKind
  storageKey: string
  title: string
  defaultValue: string
  saveLabel: string
  idPrefix: string
  failureText: string
}) {
  const [stored, setStored] = useState<string | undefined>()
  const [text, setText] = useState('')
  const [checking, setChecking] = useState(false)
  const [error, setError] = useState<string>()
  const [saved, setSaved] = useState(false)

  useEffect(() => setStored(readStored(storageKey, failureText)), [storageKey, failureText])
  useEffect(() => {
    if (!saved) return undefined
    const t = setTimeout(() => setSaved(false), 2000)
    return () => clearTimeout(t)
  }, [saved])

  const save = async () => {
    const value = text.trim()
    setChecking(true)
    setError(undefined)
    const problem = await checkEndpoint(kind, value)
    setChecking(false)
    if (problem) return setError(problem)
    try {
      if (value === '') window.localStorage.removeItem(storageKey)
      else window.localStorage.setItem(storageKey, value)
    } catch (e) {
      console.error(failureText, e)
    }
    setStored(value || undefined)
    setText('')
    setSaved(true)
    return undefined
  }
  const clear = () => {
    try {
      window.localStorage.removeItem(storageKey)
    } catch (e) {
      console.error(failureText, e)
    }
    setStored(undefined)
    setError(undefined)
  }

  return (
    <div style={{ margin: '12px 0' }}>
      <Label>{title}</Label>
      <Help id={`${idPrefix}-current`}>{`Current: ${stored ?? defaultValue}`}</Help>
      <Input
        id={`${idPrefix}-input`}
        value={text}
        placeholder={kind === 'rpc' ? defaultValue : SUBGRAPH_PLACEHOLDER}
        onChange={(e) => setText(e.target.value)}
      />
      <div style={{ display: 'flex', gap: 8, marginTop: 8 }}>
        <Button id={`${idPrefix}-save`} type="button" disabled={checking || text.trim() === ''} onClick={save}>
          {checking ? 'Testing...' : saveLabel}
        </Button>
        <Button id={`${idPrefix}-clear`} type="button" disabled={checking || !stored} onClick={clear}>
          Clear
        </Button>
      </div>
      {error && (
        <Message id={`${idPrefix}-error`} $color="red">
          {error}
        </Message>
      )}
      {saved && (
        <Message id={`${idPrefix}-saved`} $color="#31D0AA">
          {kind === 'rpc' ? ENDPOINT_TEXTS.rpc.saved : ENDPOINT_TEXTS.subgraph.saved}
        </Message>
      )}
    </div>
  )
}

export function NetworkConfiguration() {
  return (
    <section aria-label="network configuration">
      <Label>Network Configuration</Label>
      <Help>Override default RPC endpoints and subgraph URLs for more decentralization. Leave empty to use defaults.</Help>
      <EndpointBlock
        kind="rpc"
        storageKey={CUSTOM_RPC_STORAGE_KEY}
        title="RPC Endpoint"
        defaultValue={PUBLIC_RPC_NODES[ChainId.ETHEREUM][0]}
        saveLabel="Save RPC"
        idPrefix="custom-rpc"
        failureText="Failed to load custom RPC from localStorage:"
      />
      <EndpointBlock
        kind="subgraph"
        storageKey={CUSTOM_SUBGRAPH_KEY}
        title="V3 Subgraph URL"
        defaultValue={deployment.services.subgraphV3 ?? '(none)'}
        saveLabel="Save Subgraph"
        idPrefix="custom-subgraph"
        failureText="Failed to load custom V3 subgraph URL from localStorage:"
      />
    </section>
  )
}

// Reads of the analytics service the pages use, asked here directly.
import { settings } from '../fixtures.mjs'

export async function subgraph(query) {
  const res = await fetch(settings.services.subgraphV3, { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify({ query }) })
  const body = await res.json()
  if (body.errors) throw new Error(JSON.stringify(body.errors))
  return body.data
}

/** The block the service has followed up to. */
export async function serviceHead() {
  const origin = new URL(settings.services.subgraphV3).origin
  const { head } = await (await fetch(`${origin}/health`)).json()
  return head.number
}

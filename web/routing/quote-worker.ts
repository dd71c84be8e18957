/// <reference lib="webworker" />
// The quote worker: answers [id, command] messages from the page, one reply per request.
// Like the page's root, this entry is where the worker bundle reads the
// deployment it was built for, once, and installs it for route finding.
import deployment from 'velkor-deployment'
import { configureRouting, type RoutingDeploymentJson } from './config/settings'
import { createWorkerDeps } from './worker/createWorkerDeps'
import { handleWorkerMessage } from './worker/handleMessage'

declare const self: DedicatedWorkerGlobalScope

configureRouting(deployment as RoutingDeploymentJson)
const deps = createWorkerDeps()

self.addEventListener('message', async (event: MessageEvent) => {
  const reply = await handleWorkerMessage(event.data, deps)
  if (!reply) return
  try {
    self.postMessage(reply)
  } catch {
    // a thrown value that cannot be cloned still gets its answer, as text
    const [id, answer] = reply
    self.postMessage([id, answer.success ? answer : { success: false, error: String(answer.error) }])
  }
})

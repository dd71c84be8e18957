// Runs the local node as a child process and waits until it answers.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import { anvilBinary, stateDir } from './paths.mjs';
import { ACCOUNT_COUNT, DEVNET_MNEMONIC, NATIVE_BALANCE_PLS } from './accounts.mjs';

export const CHAIN_ID = 369;

/** A TCP port on 127.0.0.1 that nothing listens on right now. */
export function findFreePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.unref();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

export function parsePort(text) {
  if (!/^\d+$/.test(String(text))) throw new Error(`port must be a number from 1 to 65535, got "${text}"`);
  const port = Number(text);
  if (port < 1 || port > 65535) throw new Error(`port must be a number from 1 to 65535, got "${text}"`);
  return port;
}

async function rpcAnswers(url) {
  try {
    const res = await fetch(url, {
      method: 'POST',
      headers: { 'content-type': 'application/json' },
      body: JSON.stringify({ jsonrpc: '2.0', id: 1, method: 'eth_chainId', params: [] }),
      signal: AbortSignal.timeout(1000),
    });
    const body = await res.json();
    return Number(body.result) === CHAIN_ID;
  } catch {
    return false;
  }
}

/**
 * Starts anvil on 127.0.0.1:port with chain id 369 and returns
 * { url, wsUrl, port, logFile, stop() } once it answers JSON-RPC.
 */
export async function startAnvil({ port, timeoutMs = 20000, extraArgs = [] } = {}) {
  if (!fs.existsSync(anvilBinary)) {
    throw new Error(`anvil not found at ${anvilBinary}: run npm ci in devnet/`);
  }
  const url = `http://127.0.0.1:${port}`;
  if (await rpcAnswers(url)) throw new Error(`port ${port} is already serving a chain; stop it or pick another port`);
  fs.mkdirSync(stateDir, { recursive: true });
  const logFile = path.join(stateDir, `anvil-${port}.log`);
  const log = fs.openSync(logFile, 'w');
  const child = spawn(
    anvilBinary,
    [
      '--host', '127.0.0.1',
      '--port', String(port),
      '--chain-id', String(CHAIN_ID),
      '--mnemonic', DEVNET_MNEMONIC,
      '--accounts', String(ACCOUNT_COUNT),
      '--balance', String(NATIVE_BALANCE_PLS),
      ...extraArgs,
    ],
    { stdio: ['ignore', log, log] },
  );
  fs.closeSync(log);
  let exited = null;
  child.on('exit', (code, signal) => {
    exited = { code, signal };
  });
  const stop = () =>
    new Promise((resolve) => {
      if (exited) return resolve();
      child.once('exit', () => resolve());
      child.kill('SIGTERM');
      // A node stuck in a request still goes away.
      setTimeout(() => exited || child.kill('SIGKILL'), 3000).unref();
    });
  const deadline = Date.now() + timeoutMs;
  while (!(await rpcAnswers(url))) {
    if (exited) {
      const tail = fs.readFileSync(logFile, 'utf8').split('\n').slice(-5).join('\n');
      throw new Error(`anvil exited (${exited.code ?? exited.signal}) before answering on ${url}:\n${tail}`);
    }
    if (Date.now() > deadline) {
      await stop();
      throw new Error(`anvil did not answer on ${url} within ${timeoutMs} ms (log: ${logFile})`);
    }
    await new Promise((r) => setTimeout(r, 50));
  }
  return { url, wsUrl: `ws://127.0.0.1:${port}`, port, logFile, pid: child.pid, stop, child };
}

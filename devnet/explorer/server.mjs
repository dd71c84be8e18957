// Block-explorer stand-in for the devnet: answers the contract-verification
// API on 127.0.0.1 only (plain HTTP, and HTTPS with a certificate made at
// start) and proves each submission against the chain.
//
//   node devnet/explorer/server.mjs [--rpc URL] [--port N] [--https-port N] [--no-https]
//
// --rpc defaults to DEVNET_RPC_URL; ports default to EXPLORER_PORT and
// EXPLORER_HTTPS_PORT, else free ones. When listening it prints one JSON
// line: {"event":"ready","http":URL,"https":URL|null,"certificate":FILE|null}.
import http from 'node:http';
import https from 'node:https';
import { parseArgs } from 'node:util';
import { createHandler } from './src/http-api.mjs';
import { Compiler } from './src/compiler.mjs';
import { createRpc } from './src/rpc.mjs';
import { Verifications } from './src/verifications.mjs';
import { verifySubmission } from './src/verify.mjs';
import { createCertificate } from './src/certificate.mjs';

const HOST = '127.0.0.1';

function parsePort(text, name) {
  if (text === undefined || text === '') return 0;
  if (!/^\d{1,5}$/.test(text) || Number(text) > 65535) throw new Error(`${name} must be a port number, got "${text}"`);
  return Number(text);
}

function listen(server, port) {
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, HOST, () => resolve(server.address().port));
  });
}

function harden(server) {
  server.requestTimeout = 30_000;
  server.headersTimeout = 10_000;
  server.maxHeadersCount = 50;
  return server;
}

async function main() {
  const { values } = parseArgs({
    options: {
      rpc: { type: 'string' },
      port: { type: 'string' },
      'https-port': { type: 'string' },
      'no-https': { type: 'boolean' },
    },
  });
  const rpcUrl = values.rpc ?? process.env.DEVNET_RPC_URL;
  if (!rpcUrl) throw new Error('no chain: pass --rpc URL or set DEVNET_RPC_URL');
  const compiler = new Compiler();
  const rpc = createRpc(rpcUrl);
  const verifications = new Verifications();
  const log = (line) => console.error(`explorer: ${line}`);
  const handler = createHandler({
    verifications,
    verify: (submission) => verifySubmission(submission, { rpc, compiler }),
    busy: () => compiler.busy,
    log,
  });

  const servers = [harden(http.createServer(handler))];
  const httpPort = await listen(servers[0], parsePort(values.port ?? process.env.EXPLORER_PORT, '--port'));
  let certificate = null;
  let httpsPort = null;
  if (!values['no-https']) {
    certificate = createCertificate();
    servers.push(harden(https.createServer({ key: certificate.key, cert: certificate.cert }, handler)));
    httpsPort = await listen(servers[1], parsePort(values['https-port'] ?? process.env.EXPLORER_HTTPS_PORT, '--https-port'));
  }
  // Load the compiler now, so the first verification does not pay for it.
  compiler.version().catch((err) => log(`compiler unavailable: ${err.message}`));

  const stop = () => {
    for (const server of servers) server.close();
    certificate?.remove();
    compiler.close().finally(() => process.exit(0));
  };
  process.on('SIGINT', stop);
  process.on('SIGTERM', stop);
  process.on('exit', () => certificate?.remove());
  console.log(
    JSON.stringify({
      event: 'ready',
      http: `http://${HOST}:${httpPort}`,
      https: httpsPort ? `https://${HOST}:${httpsPort}` : null,
      certificate: certificate?.certFile ?? null,
    }),
  );
}

main().catch((err) => {
  console.error(`explorer: ${err.message}`);
  process.exit(1);
});

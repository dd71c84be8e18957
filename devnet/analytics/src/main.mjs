// The devnet's analytics service:
//   node src/main.mjs --rpc URL --settings FILE [--http-port N] [--https-port N] [--no-https]
// Follows the chain at URL (default $DEVNET_RPC_URL) with the addresses of
// the settings file (default $DEVNET_SETTINGS) and serves on 127.0.0.1.
// Port 0 picks a free port. Prints one line "analytics: ready …" with the
// origins once everything up to the chain's head is indexed.
import fs from 'node:fs';
import { parseArgs } from 'node:util';
import { makeCertificate } from './tls.mjs';

// The query library skips its development-time type checks (a tenth of a
// query's time) only when told so before it loads.
process.env.NODE_ENV ??= 'production';
const { startService } = await import('./service.mjs');

function port(text, name) {
  if (text === undefined) return 0;
  if (!/^\d+$/.test(text) || Number(text) > 65535) throw new Error(`${name} must be a port number, got "${text}"`);
  return Number(text);
}

async function main() {
  const { values } = parseArgs({
    options: {
      rpc: { type: 'string' },
      settings: { type: 'string' },
      'http-port': { type: 'string' },
      'https-port': { type: 'string' },
      'no-https': { type: 'boolean' },
    },
  });
  const rpcUrl = values.rpc ?? process.env.DEVNET_RPC_URL;
  const settingsFile = values.settings ?? process.env.DEVNET_SETTINGS;
  if (!rpcUrl || !settingsFile) throw new Error('usage: main.mjs --rpc URL --settings FILE [--http-port N] [--https-port N] [--no-https]');
  const settings = JSON.parse(fs.readFileSync(settingsFile, 'utf8'));
  const tls = values['no-https'] ? undefined : makeCertificate();
  const started = performance.now();
  const service = await startService({
    rpcUrl,
    settings,
    httpPort: port(values['http-port'] ?? process.env.ANALYTICS_HTTP_PORT, '--http-port'),
    httpsPort: port(values['https-port'] ?? process.env.ANALYTICS_HTTPS_PORT, '--https-port'),
    tls,
  });
  const head = service.indexer.head.number;
  const https = tls ? ` https://127.0.0.1:${service.httpsPort} (certificate ${tls.certFile})` : '';
  console.log(`analytics: ready http://127.0.0.1:${service.httpPort}${https}; indexed to block ${head} in ${((performance.now() - started) / 1000).toFixed(2)} s`);
  const stop = async () => {
    await service.stop();
    process.exit(0);
  };
  process.on('SIGINT', stop);
  process.on('SIGTERM', stop);
}

main().catch((err) => {
  console.error(`analytics: ${err.message}`);
  process.exit(1);
});
